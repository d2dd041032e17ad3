/*
 * Works out which cells a display must redraw. ShownScreen remembers the last picture: Show
 * compares it with the next one through Diff, or takes Everything when it remembers nothing valid,
 * then stores the next one. Pictures are copies made by ScreenPicture::Of, because a view's cells
 * last only for the call that brings them.
 */
#include "pc/host/screen_diff.h"

#include <algorithm>
#include <ios>
#include <ostream>

namespace pc::host {
namespace {

std::size_t CellOffset(int row, int column) { return static_cast<std::size_t>((row * kScreenColumns + column) * 2); }

void AddCell(ScreenChanges& changes, const ScreenPicture& picture, int row, int column) {
  const std::size_t offset = CellOffset(row, column);
  changes.cells.push_back({row, column, picture.cells[offset], picture.cells[offset + 1]});
}

}  // namespace

ScreenPicture ScreenPicture::Of(const ScreenView& view) {
  ScreenPicture picture;
  picture.cells = view.cells;
  // A cursor past the edge is kept at the edge, so column 80 becomes 79, and moves beyond the edge
  // count as no change.
  picture.cursorRow = std::clamp(view.cursorRow, 0, kScreenRows - 1);
  picture.cursorColumn = std::clamp(view.cursorColumn, 0, kScreenColumns - 1);
  picture.cursor = view.cursor;
  picture.monochrome = view.monochrome;
  return picture;
}

ScreenChanges Diff(const ScreenPicture& before, const ScreenPicture& after) {
  if (before.monochrome != after.monochrome) return Everything(after);
  ScreenChanges changes;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      const std::size_t offset = CellOffset(row, column);
      if (before.cells[offset] != after.cells[offset] || before.cells[offset + 1] != after.cells[offset + 1]) {
        AddCell(changes, after, row, column);
      }
    }
  }
  changes.cursorChanged = before.cursorRow != after.cursorRow || before.cursorColumn != after.cursorColumn ||
                          before.cursor != after.cursor;
  return changes;
}

ScreenChanges Everything(const ScreenPicture& picture) {
  ScreenChanges changes;
  changes.cells.reserve(static_cast<std::size_t>(kScreenRows * kScreenColumns));
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) AddCell(changes, picture, row, column);
  }
  changes.cursorChanged = true;
  return changes;
}

std::ostream& operator<<(std::ostream& out, const CellChange& cell) {
  // The hex and uppercase settings stay on a stream, so the caller's flags are saved here and put
  // back at the end.
  const std::ios_base::fmtflags flags = out.flags();
  out << "{row " << cell.row << ", column " << cell.column << ", ch " << int{cell.ch} << ", attr 0x" << std::hex
      << std::uppercase << int{cell.attr} << "}";
  out.flags(flags);
  return out;
}

ScreenChanges ShownScreen::Show(const ScreenPicture& next) {
  // The comparison must come before shown_ is overwritten. The caller has to draw what is
  // returned, as the same changes are not given again.
  ScreenChanges changes = valid_ ? Diff(shown_, next) : Everything(next);
  shown_ = next;
  valid_ = true;
  return changes;
}

}  // namespace pc::host
