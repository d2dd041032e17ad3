#include "praxo/rotation.h"

namespace praxo {

std::vector<std::size_t> RotatedOrder(std::size_t count) {
  const std::size_t half = count / 2;
  const std::size_t secondHalf = count - half;  // the middle item, if any, and the half after it
  std::vector<std::size_t> order;
  order.reserve(count);
  for (std::size_t i = secondHalf; i < count; ++i) order.push_back(i);
  if (secondHalf > half) order.push_back(half);
  for (std::size_t i = 0; i < half; ++i) order.push_back(i);
  return order;
}

}  // namespace praxo
