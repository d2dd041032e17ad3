#pragma once
// Colour-coded lines, the keyboard, the error beep and the string operations
// the screens build their texts with.
// Implemented in colour_line.cpp (colour lines), keys.cpp (keyboard and
// beep) and strings.cpp (string operations).
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "lexor/screen/display.h"
#include "lexor/screen/short_string.h"
#include "pc/keyboard.h"

namespace lexor {

// A line in which byte 7 starts a colour code: the next byte is the
// attribute of the characters that follow. Codes are not shown.
using ColourLine = Text;
// The byte that starts a colour code.
inline constexpr std::uint8_t kColourCode = 7;

// One part of a colour line: a text in one attribute.
struct ColourPart {
  TextAttr attr;
  std::string_view text;
};
// The parts one after the other, each behind the colour code of its attribute.
ColourLine MakeColourLine(std::initializer_list<ColourPart> parts);
// The arrow characters hint lines name their keys with (24 and 25; 26 and 27).
inline constexpr std::string_view kUpDownArrows = "\x18\x19";
inline constexpr std::string_view kRightLeftArrows = "\x1A\x1B";

// A key: character code and PC scan code.
using KeyPress = pc::KeyPress;
// LineColour, LastChar and LastScan live with the rest of the toolkit's
// state in toolkit_state.h.

// Writes a colour-coded line from (row, col). Characters right of column 80
// are dropped; their colour codes still change LineColour.
void WriteColourLine(std::uint8_t row, std::uint8_t col, const ColourLine& line);
// Writes a colour-coded line centred by its visible characters: it starts at
// leftCol + (rightCol - leftCol + 1) div 2 - visible div 2.
void WriteColourLineCentred(std::uint8_t row, std::uint8_t leftCol, std::uint8_t rightCol,
                            const ColourLine& line);
// Waits for a key and stores it normalised: character 224 becomes 0, Enter
// is always scan 28, Shift+Tab is scan 104.
void ReadKeyPress(std::uint8_t& ch, std::uint8_t& scan);
// Discards every key typed ahead; LastChar keeps the last byte read.
void FlushKeys();
// The error sound: 880 Hz for 60 ms, then 440 Hz for 60 ms.
void Beep();

// n in decimal, no blanks.
Text IntToText(std::uint16_t n);
// The signed value of the text (leading blanks, optional sign, digits); 0
// when it is not a number or does not fit in 16 bits.
std::int16_t TextToInt(const Text& text);
// The text with a to z changed to A to Z; every other character unchanged.
Text UpperCase(const Text& text);
// n copies of ch.
Text RepeatChar(std::uint8_t ch, std::uint8_t n);
// The text with every ch removed.
Text StripChar(const Text& text, std::uint8_t ch);
// Exactly width characters: the text centred in fill, the extra fill of an
// odd difference on the right; a longer text is cut.
Text CentrePad(const Text& text, std::uint8_t fill, std::uint8_t width);

}  // namespace lexor
