#pragma once
// The order a unit's items are written back in after a complete run: its
// two halves exchanged, each keeping its inner order, so that every item is
// asked early every other time. With an odd number of items the middle one
// stays in its place and the halves exchange around it; so two complete
// runs always give back the first order. 20 items: 11 to 20, then 1 to 10.
#include <cstddef>
#include <vector>

namespace praxo {

// For each place of the new order, the place (0-based) its item had before.
std::vector<std::size_t> RotatedOrder(std::size_t count);

// The items in the rotated order.
template <typename Item>
std::vector<Item> Rotated(const std::vector<Item>& items) {
  std::vector<Item> rotated;
  rotated.reserve(items.size());
  for (const std::size_t from : RotatedOrder(items.size())) rotated.push_back(items[from]);
  return rotated;
}

}  // namespace praxo
