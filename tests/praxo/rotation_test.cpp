/*
 * Checks the order in which a finished unit is stored, on plain indices and without running the
 * program. RotatedOrder is compared with written-out orders, and Rotated is applied twice to show
 * that the exchange undoes itself.
 */
#include "praxo/rotation.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <numeric>
#include <vector>

namespace {

std::vector<std::size_t> FirstOrder(std::size_t count) {
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  return order;
}

TEST(Rotation, ExchangesTheHalvesAroundTheMiddleItem) {
  const struct {
    std::size_t count;
    std::vector<std::size_t> order;
  } cases[] = {
      {0, {}},
      {1, {0}},
      {2, {1, 0}},
      {3, {2, 1, 0}},
      {5, {3, 4, 2, 0, 1}},
      {6, {3, 4, 5, 0, 1, 2}},
      {20, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const auto& c : cases) EXPECT_EQ(praxo::RotatedOrder(c.count), c.order) << c.count << " items";
}

TEST(Rotation, TwoRotationsGiveBackTheFirstOrder) {
  // Counts from 0 to 41 cover even and odd sizes. For 5 items the bound is 5 - 2 = 3, so the first
  // two places must hold 3 and 4.
  for (std::size_t count = 0; count <= 41; ++count) {
    const std::vector<std::size_t> first = FirstOrder(count);
    const std::vector<std::size_t> once = praxo::Rotated(first);
    EXPECT_EQ(praxo::Rotated(once), first) << count << " items";
    // Every item of the second half is asked in the first half of the next run.
    for (std::size_t i = 0; i < count / 2; ++i) EXPECT_GE(once[i], count - count / 2) << count << " items";
  }
}

}  // namespace
