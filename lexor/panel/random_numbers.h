#pragma once
// The lesson's random numbers: one generator for the whole run, seeded from
// the time of day at start-up; tests seed it themselves.
#include <cstdint>

namespace lexor {

void SeedRandom(std::uint32_t seed);
// Seeds from the time of day of the emulated PC.
void SeedRandomFromClock();
// A whole number from 0 to bound - 1 (0 when bound is 0 or less).
int RandomBelow(int bound);

}  // namespace lexor
