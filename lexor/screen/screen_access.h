#pragma once
// Access to the screen memory cell by cell, for the primitives of the
// toolkit. Positions are 1-based rows and columns; the row stride is the
// BIOS column count at the moment of the call. Cells that lie outside the
// screen memory are neither read nor written. When SnowCheck is on, every
// access first waits for a retrace so that the adapter shows no snow.
// Implemented in screen_access.cpp.
#include <cstdint>
#include <optional>

#include "lexor/screen/display.h"

namespace lexor::screen_access {

// The byte offset of cell (row, col) in the screen memory, or nothing when
// the cell lies outside it.
std::optional<int> CellOffset(int row, int col);

// One access each, snow-safe when SnowCheck is on.
void PutCell(int offset, std::uint8_t ch, TextAttr attr);
void PutChar(int offset, std::uint8_t ch);
void PutAttr(int offset, TextAttr attr);
ScreenCell GetCell(int offset);

// A plain write of one cell, without waiting for a retrace.
void PutCellDirect(int offset, std::uint8_t ch, TextAttr attr);

// Writes ch in attr (only ch for KeepAttr) at (row, col), dropping a cell
// that lies outside the screen memory.
void WriteCellAt(int row, int col, std::uint8_t ch, TextAttr attr);

}  // namespace lexor::screen_access
