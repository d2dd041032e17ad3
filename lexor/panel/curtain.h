#pragma once
#include <cstdint>

namespace lexor {

// Wipes a work panel away: repaints rows top to top + rowSpan and columns
// left to left + width - 1 from the background, closing from the top and
// bottom edges towards the middle.
void CloseCurtain(std::uint8_t top, std::uint8_t left, std::uint8_t rowSpan, std::uint8_t width);

}  // namespace lexor
