#pragma once
// The text area of the line console and the console's cursor in it: rows
// 1-24 of the screen while row 25 shows the function keys, else the whole
// screen; it scrolls up when text runs past its last row. Used by the
// console's own printing and entry code; programs use console/screen.h and
// console/entry.h.
#include <cstdint>

#include "pc/screen_memory.h"

namespace console {

inline constexpr int kKeyRow = pc::kScreenRows;  // the function-key row, the screen's last
inline constexpr int kRowsAboveKeyRow = kKeyRow - 1;
inline constexpr int kColumns = pc::kScreenColumns;
inline constexpr std::uint8_t kTextAttr = 0x07;  // light grey on black

// The cursor, 1-based. After a character in column 80 the column is 81: the
// cursor waits there and moves to the next row only when more text comes,
// so a text of exactly 80 characters followed by a line end takes one row.
struct Cursor {
  int row = 1;
  int column = 1;
};
inline constexpr int kPendingWrapColumn = kColumns + 1;

Cursor& TextCursor();

// The text area's rows: 24 while the function-key row is shown, else 25.
int TextRows();
void ShowKeyRow(bool shown);

// Writes one cell of the screen (the text area or the key row).
void WriteCell(int row, int column, std::uint8_t ch, std::uint8_t attr = kTextAttr);
// Moves the text area's rows up one row and blanks its last row.
void ScrollTextArea();
// Moves the cursor to column 1 of the next row, scrolling below the last.
void NextRow();
// A cursor waiting after column 80 moves to column 1 of the next row.
void ResolvePendingWrap();
// Writes a character at the cursor and moves it on.
void PutChar(std::uint8_t ch);
// Puts the hardware cursor where the console's cursor is.
void ShowCursor();

}  // namespace console
