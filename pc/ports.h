#pragma once
// The I/O ports of the display adapter.
//
// Status port (0x3DA colour, 0x3BA monochrome): bit 3 is set during the
// vertical retrace (60 Hz), bit 0 while the display is disabled (every
// horizontal blank at 15.7 kHz, and the whole vertical blank). The bits come
// from the clock. Each read of the status port observes the next change of
// its bits; the machine sleeps until that moment has come (at the latest
// when a retrace begins, or when the reads are a millisecond ahead of the
// clock), so a program that polls it sleeps instead of spinning. The screen
// is shown when a vertical retrace begins.
//
// CRT controller (index port = base, data port = base + 1): registers 10 and
// 11 are the cursor start and end lines; 14 and 15 the cursor location.
#include <cstdint>

namespace pc {

std::uint8_t InPort(std::uint16_t port);
void OutPort(std::uint16_t port, std::uint8_t value);

inline constexpr std::uint8_t kStatusVerticalRetrace = 0x08;
inline constexpr std::uint8_t kStatusDisplayDisabled = 0x01;
inline constexpr std::uint8_t kCrtcCursorStart = 10;
inline constexpr std::uint8_t kCrtcCursorEnd = 11;
inline constexpr std::uint8_t kCrtcCursorLocationHigh = 14;
inline constexpr std::uint8_t kCrtcCursorLocationLow = 15;

}  // namespace pc
