#pragma once
// Text page 0 of the display and the BIOS data area words that programs read.
#include <array>
#include <cstdint>

namespace pc {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenBytes = kScreenRows * kScreenColumns * 2;  // 4000

inline constexpr std::uint8_t kColourTextMode = 3;
inline constexpr std::uint8_t kMonochromeTextMode = 7;
inline constexpr std::uint16_t kColourCrtcBase = 0x3D4;
inline constexpr std::uint16_t kMonochromeCrtcBase = 0x3B4;
inline constexpr std::uint16_t kColourSegment = 0xB800;
inline constexpr std::uint16_t kMonochromeSegment = 0xB000;

// The screen memory: cells row by row, each a character byte (CP437) then
// an attribute byte (low nibble foreground, high nibble background, bit 7
// blink). Cell (row, col), 0-based, is at ((row * 80) + col) * 2.
using ScreenBuffer = std::array<std::uint8_t, kScreenBytes>;
ScreenBuffer& ScreenMemory();

// The BIOS data area words the programs read, plus the BIOS's own record of
// the cursor (0-based row and column of page 0, and the shape it was last
// told through the video service).
struct BiosData {
  std::uint8_t videoMode = kColourTextMode;         // 0040:0049
  std::uint16_t columns = kScreenColumns;           // 0040:004A
  std::uint16_t crtcBase = kColourCrtcBase;         // 0040:0063
  std::uint8_t cursorRow = 0;                       // 0040:0051
  std::uint8_t cursorColumn = 0;                    // 0040:0050
  std::uint8_t cursorStartLine = 6;                 // 0040:0061
  std::uint8_t cursorEndLine = 7;                   // 0040:0060
};
BiosData& Bios();

}  // namespace pc
