/*
 * Prints by pushing each byte through the text area's PutChar and places the hardware cursor once,
 * at the end of a call.
 */
#include "console/screen.h"

#include <algorithm>

#include "console/number.h"
#include "console/text_area.h"

namespace console {

void Print(std::string_view cp437) {
  for (const char ch : cp437) PutChar(static_cast<std::uint8_t>(ch));
  ShowCursor();
}

void PrintLine(std::string_view cp437) {
  for (const char ch : cp437) PutChar(static_cast<std::uint8_t>(ch));
  NextRow();
  ShowCursor();
}

void PrintEmptyLine() { PrintLine({}); }

void PrintNumber(double value) { Print(FormatNumber(value)); }

void ClearScreen() {
  for (int row = 1; row <= TextRows(); ++row) {
    for (int column = 1; column <= kColumns; ++column) WriteCell(row, column, ' ');
  }
  TextCursor() = Cursor{};
  ShowCursor();
}

void MoveCursor(int row, int column) {
  // Row 30 with 24 text rows becomes 24 and column 0 becomes 1; the waiting column 81 becomes 80,
  // so it cannot be set from here.
  TextCursor() = Cursor{std::clamp(row, 1, TextRows()), std::clamp(column, 1, kColumns)};
  ShowCursor();
}

int CursorRow() { return TextCursor().row; }
int CursorColumn() { return TextCursor().column; }

}  // namespace console
