#pragma once
// The one-line edit field and the hardware cursor's shape.
// Implemented in edit_field.cpp (the field) and cursor.cpp (the shape).
#include <cstdint>

#include "lexor/screen/display.h"
#include "lexor/screen/popup.h"
#include "lexor/screen/short_string.h"

namespace lexor {

// The cursor's start and end scan lines within a cell.
struct CursorShape {
  std::uint8_t startLine = 0;
  std::uint8_t endLine = 0;
  friend bool operator==(const CursorShape&, const CursorShape&) = default;
};

// The shapes InitCursor gives HiddenCursor and BlockCursor, and the normal
// cursor of a 14-line cell. The cursor globals and the edit field's mode
// live with the rest of the toolkit's state in toolkit_state.h.
inline constexpr CursorShape kHiddenShape{255, 255};
inline constexpr CursorShape kBlockShape{0, 14};
inline constexpr CursorShape kFourteenLineNormal{11, 12};

// Pseudo exit keys: the learner left the field to the left or to the right
// (also the scan codes of Ctrl+Left and Ctrl+Right).
inline constexpr std::uint8_t kExitLeft = 115;
inline constexpr std::uint8_t kExitRight = 116;

// Start-up step after DetectDisplay: chooses the controller ports, finds
// NormalCursor and installs an exit hook that restores it at program end.
void InitCursor();
// The cursor shape now in force as the BIOS reports it ((6, 7) on an EGA or
// VGA reads as (11, 12)).
void ReadCursorShape(CursorShape& shape);
// Programs the cursor shape through the CRT controller (registers 10, 11).
void SetCursorShape(CursorShape shape);

// Edits text in the cells (row, col) to (row, col + maxLen - 1) until a key
// of exitKeys ends it; its scan code (or 115, 116, 14 for the auto-exits)
// goes to exitCode. allowedChars are the characters that may be typed;
// numericOnly refuses every character but digits, comma and full stop. After
// Esc (exitCode 1) text keeps the caller's value. changed tells whether the
// learner edited. editAttr colours the field while editing, doneAttr after.
void EditField(std::uint8_t row, std::uint8_t col, Text& text, std::uint8_t maxLen, bool numericOnly,
               const KeySet& allowedChars, const KeySet& exitKeys, std::uint8_t& exitCode, bool& changed,
               TextAttr doneAttr, TextAttr editAttr);

}  // namespace lexor
