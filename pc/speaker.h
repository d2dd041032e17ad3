#pragma once
// The PC speaker: a square wave from timer channel 2. The frequency is
// quantised through the timer divisor (1193182 / f), as on the PC. The
// speaker keeps sounding until it is silenced; durations come from the clock.
#include <cstdint>

namespace pc {

void Sound(std::uint32_t hz);
void NoSound();

// The divisor the timer is programmed with for a frequency (1 to 65535).
std::uint16_t TimerDivisor(std::uint32_t hz);

}  // namespace pc
