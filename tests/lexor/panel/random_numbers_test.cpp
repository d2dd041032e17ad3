// The lesson's random numbers are the same with every standard library: a
// seed gives the same questions in the terminal and in the browser build.
#include <gtest/gtest.h>

#include <vector>

#include "lexor/panel/random_numbers.h"

namespace lexor {
namespace {

struct SequenceCase {
  std::uint32_t seed;
  int bound;
  std::vector<int> numbers;  // minstd_rand's numbers, scaled to 0..bound-1
};

TEST(RandomNumbers, ASeedGivesTheSameNumbersEverywhere) {
  const SequenceCase cases[] = {
      {1, 1000, {0, 85, 601, 891, 967, 189}},
      {1, 7, {0, 0, 4, 6, 6, 1}},
  };
  for (const SequenceCase& c : cases) {
    SeedRandom(c.seed);
    std::vector<int> numbers;
    for (std::size_t i = 0; i < c.numbers.size(); ++i) numbers.push_back(RandomBelow(c.bound));
    EXPECT_EQ(numbers, c.numbers) << "seed " << c.seed << ", bound " << c.bound;
  }
}

TEST(RandomNumbers, NothingBelowOneGivesZero) {
  SeedRandom(1);
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_EQ(RandomBelow(-3), 0);
}

}  // namespace
}  // namespace lexor
