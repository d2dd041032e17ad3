/*
 * Shows the screen before each speaker change, then gives the front end a frequency and its
 * divisor, or two zeros for silence.
 */
#include "pc/speaker.h"

#include <algorithm>

#include "pc/machine_state.h"
#include "pc/time.h"

namespace pc {

std::uint16_t TimerDivisor(std::uint32_t hz) {
  constexpr std::uint32_t kLargestDivisor = 65535;
  if (hz == 0) return static_cast<std::uint16_t>(kLargestDivisor);
  const auto divisor = static_cast<std::uint32_t>(kTimerInputHz) / hz;
  // 18 Hz gives 66287, cut to 65535 to fit 16 bits; above 1193182 Hz the quotient 0 becomes 1.
  return static_cast<std::uint16_t>(std::clamp<std::uint32_t>(divisor, 1, kLargestDivisor));
}

void Sound(std::uint32_t hz) {
  if (hz == 0) {
    NoSound();
    return;
  }
  detail::ShowScreen();
  detail::State().frontEnd->Speaker(hz, TimerDivisor(hz));
}

void NoSound() {
  detail::ShowScreen();
  detail::State().frontEnd->Speaker(0, 0);
}

}  // namespace pc
