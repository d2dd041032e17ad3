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

int RandomBelow(int bound) {
  if (bound <= 0) return 0;
  std::uniform_int_distribution<int> pick(0, bound - 1);
  return pick(Generator());
}

}  // namespace lexor
