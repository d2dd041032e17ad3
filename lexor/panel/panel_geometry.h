#pragma once
// Where the work panels stand on the screen. The browser's and the test's
// windows fill rows 4 to 22, columns 33 to 79; the test configuration box
// starts in column 33 too. Row 25 holds the hint line of the screen in use.
#include <cstdint>

#include "pc/screen_memory.h"

namespace lexor {

inline constexpr std::uint8_t kPanelTop = 4;
inline constexpr std::uint8_t kPanelLeft = 33;
inline constexpr std::uint8_t kPanelHeight = 19;
inline constexpr std::uint8_t kPanelWidth = 47;
inline constexpr std::uint8_t kPanelRight = kPanelLeft + kPanelWidth - 1;   // 79
inline constexpr std::uint8_t kPanelBottom = kPanelTop + kPanelHeight - 1;  // 22

inline constexpr std::uint8_t kHintRow = pc::kScreenRows;

}  // namespace lexor
