#include "lexor/panel/random_numbers.h"

#include <random>

#include "pc/clock.h"

namespace lexor {

namespace {

std::minstd_rand& Generator() {
  static std::minstd_rand generator;
  return generator;
}

}  // namespace

void SeedRandom(std::uint32_t seed) { Generator().seed(seed); }

void SeedRandomFromClock() { SeedRandom(pc::TimerTicks()); }

// The generator's number scaled to the range in whole numbers, so that a
// seed gives the same numbers with every standard library (the algorithm of
// std::uniform_int_distribution is each library's own; the browser build
// uses another library than the terminal build).
int RandomBelow(int bound) {
  if (bound <= 0) return 0;
  std::minstd_rand& generator = Generator();
  const std::uint64_t span = std::uint64_t{std::minstd_rand::max()} - std::minstd_rand::min() + 1;
  const std::uint64_t drawn = std::uint64_t{generator()} - std::minstd_rand::min();
  return static_cast<int>(drawn * static_cast<std::uint64_t>(bound) / span);
}

}  // namespace lexor
