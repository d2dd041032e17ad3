// Saving rectangles of the screen and putting them back.
#include "lexor/screen/display.h"
#include "lexor/screen/screen_access.h"

namespace lexor {

using screen_access::CellOffset;

// Cells go into the buffer packed row after row with no gaps, so the stored width is what lets
// RestoreRect find the row breaks again. A cell off the screen still takes a slot, as a default
// ScreenCell, which keeps the later ones in step. Cells beyond the buffer's capacity are not kept.
void SaveRect(std::uint8_t row, std::uint8_t col, std::uint8_t height, std::uint8_t width, SavedRect& buffer) {
  buffer.width = width;
  buffer.height = height;
  std::size_t index = 0;
  for (int r = row; r < row + height; ++r) {
    for (int c = col; c < col + width && index < buffer.cells.size(); ++c, ++index) {
      const auto offset = CellOffset(r, c);
      buffer.cells[index] = offset ? screen_access::GetCell(*offset) : ScreenCell{};
    }
  }
}

// The size comes from the buffer but the position from the caller, so a block can go back
// somewhere else. Cells falling off the screen are skipped while the index moves on.
void RestoreRect(std::uint8_t row, std::uint8_t col, const SavedRect& buffer) {
  if (buffer.width == 0 || buffer.height == 0) return;
  std::size_t index = 0;
  for (int r = row; r < row + buffer.height; ++r) {
    for (int c = col; c < col + buffer.width && index < buffer.cells.size(); ++c, ++index) {
      const ScreenCell cell = buffer.cells[index];
      if (const auto offset = CellOffset(r, c)) screen_access::PutCell(*offset, cell.ch, cell.attr);
    }
  }
}

// Unlike RestoreRect, this picks cells by screen offset, so the image must be a save of the whole
// screen from (1, 1). With 80 columns, row 2, column 3 has offset 164 and takes cell 82.
void RestoreFromImage(std::uint8_t row, std::uint8_t col, std::uint8_t height, std::uint8_t width,
                      const SavedRect& image) {
  constexpr int kBytesPerCell = 2;
  for (int r = row; r < row + height; ++r) {
    for (int c = col; c < col + width; ++c) {
      const auto offset = CellOffset(r, c);
      if (!offset) continue;
      // The image's cells lie as the screen's do.
      const ScreenCell cell = image.cells[static_cast<std::size_t>(*offset / kBytesPerCell)];
      screen_access::PutCell(*offset, cell.ch, cell.attr);
    }
  }
}

}  // namespace lexor
