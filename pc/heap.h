#pragma once
// The program's heap, of a set size (an option of the machine): programs ask
// for room before they allocate, as a DOS program checks MaxAvail.
#include <cstddef>

namespace pc {

// Bytes in the largest free block.
std::size_t MaxAvail();
// Takes room for an allocation; false when there is not enough.
bool TakeHeap(std::size_t bytes);
// Gives room back.
void ReturnHeap(std::size_t bytes);

inline constexpr std::size_t kDefaultHeapBytes = 512 * 1024;

}  // namespace pc
