#pragma once
// How a PC attribute looks on the terminal.
//
// Colour adapter: low nibble foreground, bits 4-6 background, bit 7 blink.
// The BIOS numbers colours blue, green, red (1, 2, 4); terminals number them
// red, green, blue, so the order is turned round. Bright foregrounds (8-15)
// are the terminal's bright colours, or bold where it has only 8.
// Monochrome adapter (mode 7): no colours; underline for foreground 1,
// reverse for 0x70, bright as bold, blink, and nothing shown for black on
// black.
#include <cstdint>
#include <iosfwd>

namespace pc::terminal {

enum class Palette {
  Sixteen,     // 16 foreground colours
  Eight,       // 8 colours: bright as bold
  Monochrome,  // the monochrome adapter's attributes, no colours
};

inline constexpr int kDefaultColour = -1;  // the terminal's own colour

struct CellLook {
  int foreground = kDefaultColour;  // terminal colour number (ANSI order)
  int background = kDefaultColour;
  bool bold = false;
  bool dim = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
  bool hidden = false;  // show a blank instead of the character
  bool operator==(const CellLook&) const = default;
};
// As "{fg 15, bg 1, bold, blink}", for test messages.
std::ostream& operator<<(std::ostream& out, const CellLook& look);

inline constexpr int kBackgroundColours = 8;  // bit 7 is blink, not bright
// Foreground colours the terminal is given: 16, or 8 with bold for bright.
int ForegroundColours(Palette palette);

// The terminal colour (0-15, ANSI order) of a BIOS colour (0-15).
int AnsiColour(int biosColour);

CellLook LookOf(std::uint8_t attr, Palette palette);

// The colour pairs a palette uses, numbered from 1 (pair 0 is the
// terminal's default colours and is not used).
int PairsNeeded(Palette palette);
// The pair for a look's colours (0 for Monochrome).
int PairOf(const CellLook& look, Palette palette);

}  // namespace pc::terminal
