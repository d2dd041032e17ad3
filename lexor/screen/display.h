#pragma once
// The text screen: display detection, the retrace wait and the primitives
// every screen is drawn with. They write the screen memory cell by cell and
// never move the cursor. Rows and columns are 1-based (1-25, 1-80); in every
// rectangle the height comes before the width.
// Implemented in display_state.cpp (detection, the retrace wait),
// display.cpp (the drawing primitives) and saved_rect.cpp (saved areas).
#include <array>
#include <cstdint>

#include "lexor/screen/short_string.h"
#include "pc/screen_memory.h"

namespace lexor {

// A cell's attribute: low nibble foreground, high nibble background, bit 7 blink.
using TextAttr = std::uint8_t;

// One cell of the screen memory: the character (CP437), then its attribute.
struct ScreenCell {
  std::uint8_t ch = ' ';
  TextAttr attr = 0;
  friend bool operator==(const ScreenCell&, const ScreenCell&) = default;
};

inline constexpr int kScreenCellCount = pc::kScreenRows * pc::kScreenColumns;
// The cells of a whole 80 x 25 screen, row by row (4000 bytes).
using ScreenImage = std::array<ScreenCell, kScreenCellCount>;

// The attribute marker "characters only": primitives given it leave every
// attribute as it is (FillAttr does nothing, DrawFrame leaves the interior).
inline constexpr TextAttr KeepAttr = 128;

// The attribute of shadows: dark grey on black.
inline constexpr TextAttr kShadowAttr = 8;

// Border characters in the order DrawFrame walks them clockwise: top-left,
// top, top-right, right, bottom-right, bottom, bottom-left, left.
using FrameSet = std::array<std::uint8_t, 8>;
inline constexpr FrameSet SingleFrame{218, 196, 191, 179, 217, 196, 192, 179};
inline constexpr FrameSet DoubleFrame{201, 205, 187, 186, 188, 205, 200, 186};

// A saved rectangle of the screen: its width and height, then its cells row
// by row (only the first width x height cells are used). Large enough for
// the whole screen; the caller owns it.
struct SavedRect {
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  ScreenImage cells{};
};

// The display status port lies this far above the CRT controller's base port.
inline constexpr std::uint16_t kStatusPortOffset = 6;

// The display state (ScreenSegment, ColourDisplay, SnowCheck, RetracePort)
// lives with the rest of the toolkit's state in toolkit_state.h.

// Sets ScreenSegment, ColourDisplay and SnowCheck from the BIOS video mode
// and the EGA information call. Runs once at program start.
void DetectDisplay();
// Whether an EGA or VGA answers the EGA information call.
bool EgaPresent();
// Sets RetracePort from the BIOS's CRT controller base port.
void SetRetracePort();
// Returns at the start of the next vertical retrace (after 16 ms when the
// display is not a colour one). Animations take one step per call.
void WaitRetrace();

// Writes text from (row, col) rightwards in attr (characters only for
// KeepAttr). Not clipped: past column 80 it goes on at column 1 of the next row.
void WriteText(std::uint8_t row, std::uint8_t col, TextAttr attr, const Text& text);
// Writes the text's characters only; the cells keep their attributes.
void WriteTextKeepAttr(std::uint8_t row, std::uint8_t col, const Text& text);
// Writes text centred between two columns: it starts at column
// ((leftCol + rightCol - 1 - length) div 2) + 1.
void WriteTextCentred(std::uint8_t row, std::uint8_t leftCol, std::uint8_t rightCol, TextAttr attr,
                      const Text& text);
// Fills a rectangle with ch in attr (only ch for KeepAttr). A height or
// width of 0 or above 127 draws nothing.
void FillRect(std::uint8_t row, std::uint8_t col, std::uint8_t height, std::uint8_t width, TextAttr attr,
              std::uint8_t ch);
// Sets the attribute of every cell of a rectangle; KeepAttr does nothing.
void FillAttr(std::uint8_t row, std::uint8_t col, std::uint8_t height, std::uint8_t width, TextAttr attr);
// Draws a frame of frameSet in frameAttr on the rectangle's border and clears
// its interior to blanks in fillAttr (left alone for KeepAttr). Height and
// width at least 2.
void DrawFrame(std::uint8_t row, std::uint8_t col, std::uint8_t height, std::uint8_t width, TextAttr fillAttr,
               TextAttr frameAttr, const FrameSet& frameSet);
// Darkens (attribute 8) a strip two columns wide right of the box and one row
// high below it, each only when the box ends short of that screen edge.
// Nothing on a monochrome display.
void DrawShadow(std::uint8_t row, std::uint8_t col, std::uint8_t height, std::uint8_t width);
// Copies a rectangle of the screen into buffer (width, height, cells).
void SaveRect(std::uint8_t row, std::uint8_t col, std::uint8_t height, std::uint8_t width, SavedRect& buffer);
// Copies a saved rectangle onto the screen with its top-left corner at
// (row, col); a buffer with width or height 0 draws nothing.
void RestoreRect(std::uint8_t row, std::uint8_t col, const SavedRect& buffer);
// Copies the rectangle at (row, col) of a full-screen saved image back to the
// same place on the screen.
void RestoreFromImage(std::uint8_t row, std::uint8_t col, std::uint8_t height, std::uint8_t width,
                      const SavedRect& image);

}  // namespace lexor
