/*
 * Keeps count of the heap room left for the program; no memory is allocated here.
 */
#include "pc/heap.h"

#include <algorithm>

#include "pc/machine_state.h"

namespace pc {

std::size_t MaxAvail() { return detail::State().heapFree; }

bool TakeHeap(std::size_t bytes) {
  std::size_t& free = detail::State().heapFree;
  if (bytes > free) return false;
  free -= bytes;
  return true;
}

void ReturnHeap(std::size_t bytes) {
  detail::MachineState& state = detail::State();
  // Capped, so returning too much cannot exceed the configured size.
  state.heapFree = std::min(state.heapFree + bytes, state.settings.heapBytes);
}

}  // namespace pc
