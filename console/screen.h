#pragma once
// Printing on the line console. Texts are CP437 bytes and are shown as
// their glyphs (no byte is a control code). Text runs on past column 80 into
// the next row; below the last row of the text area (row 24 while row 25
// shows the function keys, else row 25) the text area scrolls up.
#include <string_view>

namespace console {

// Writes the text at the cursor and leaves the cursor behind it.
void Print(std::string_view cp437);
// Writes the text, then moves to column 1 of the next row.
void PrintLine(std::string_view cp437);
// Writes nothing and moves to column 1 of the next row.
void PrintEmptyLine();
// Prints a number as FormatNumber (console/number.h) writes it: " 7 ".
void PrintNumber(double value);
// Blanks the text area and puts the cursor at row 1, column 1.
void ClearScreen();
// Moves the cursor to a row of the text area and a column (1-80); values
// outside are brought to the nearest edge.
void MoveCursor(int row, int column);

// Where the cursor stands (1-based; the column is 81 right after a
// character in column 80, until more text comes).
int CursorRow();
int CursorColumn();

}  // namespace console
