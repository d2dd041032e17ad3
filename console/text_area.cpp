/*
 * Keeps the console's cursor and writes characters with their attributes straight into screen
 * memory, two bytes a cell. PutChar, NextRow and ScrollTextArea change the stored cursor or the
 * cells; the hardware cursor stays behind until ShowCursor is called.
 */
#include "console/text_area.h"

#include <algorithm>
#include <cstring>

#include "pc/screen_memory.h"
#include "pc/video.h"

namespace console {
namespace {

constexpr std::uint8_t kBlank = ' ';

std::size_t CellOffset(int row, int column) {
  return static_cast<std::size_t>(((row - 1) * pc::kScreenColumns + (column - 1)) * 2);
}

bool& KeyRowShown() {
  static bool shown = true;
  return shown;
}

}  // namespace

Cursor& TextCursor() {
  static Cursor cursor;
  return cursor;
}

int TextRows() { return KeyRowShown() ? kRowsAboveKeyRow : kKeyRow; }
void ShowKeyRow(bool shown) { KeyRowShown() = shown; }

void WriteCell(int row, int column, std::uint8_t ch, std::uint8_t attr) {
  auto& screen = pc::ScreenMemory();
  const std::size_t at = CellOffset(row, column);
  screen[at] = ch;
  screen[at + 1] = attr;
}

void ScrollTextArea() {
  auto& screen = pc::ScreenMemory();
  const std::size_t rowBytes = CellOffset(2, 1);
  // The two ranges overlap, hence memmove. With 24 text rows, 23 are moved and row 25 keeps its
  // keys.
  std::memmove(screen.data(), screen.data() + rowBytes, rowBytes * (TextRows() - 1));
  for (int column = 1; column <= kColumns; ++column) WriteCell(TextRows(), column, kBlank);
}

void NextRow() {
  Cursor& cursor = TextCursor();
  cursor.column = 1;
  if (cursor.row < TextRows()) {
    ++cursor.row;
  } else {
    ScrollTextArea();
  }
}

void ResolvePendingWrap() {
  if (TextCursor().column == kPendingWrapColumn) NextRow();
}

void PutChar(std::uint8_t ch) {
  // Must come before the write: column 81 would land in the first cell of the next row.
  ResolvePendingWrap();
  Cursor& cursor = TextCursor();
  WriteCell(cursor.row, cursor.column, ch);
  ++cursor.column;
}

void ShowCursor() {
  const Cursor& cursor = TextCursor();
  // A cursor waiting at column 81 is shown on column 80.
  const int column = std::min(cursor.column, kColumns);
  pc::SetCursorPosition(static_cast<std::uint8_t>(cursor.row - 1),
                        static_cast<std::uint8_t>(column - 1));
}

}  // namespace console
