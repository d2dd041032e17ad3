// Writing texts, filling and framing rectangles, and shadows.
#include "lexor/screen/display.h"

#include <algorithm>

#include "lexor/screen/screen_access.h"
#include "lexor/screen/toolkit_state.h"
#include "pc/screen_memory.h"
#include "pc/video.h"

namespace lexor {

using screen_access::WriteCellAt;

namespace {

// Sizes are taken as signed bytes: above this they count as negative.
constexpr int kLargestSize = 127;
// The shadow assumes the 80 x 25 screen, whatever the BIOS column count.
constexpr int kLastColumn = pc::kScreenColumns;
constexpr int kLastRow = pc::kScreenRows;
constexpr int kRightShadowWidth = 2;
constexpr int kBottomShadowIndent = 2;
// A frame takes one cell on each side of its interior.
constexpr int kFrameCells = 2;

bool UsableSize(int height, int width) {
  return height > 0 && height <= kLargestSize && width > 0 && width <= kLargestSize;
}

void WriteTextAt(int row, int col, TextAttr attr, const Text& text) {
  for (std::size_t i = 0; i < text.size(); ++i) WriteCellAt(row, col + static_cast<int>(i), text[i], attr);
}

void FillAttrAt(int row, int col, int height, int width, TextAttr attr) {
  if (attr == KeepAttr || !UsableSize(height, width)) return;
  for (int r = row; r < row + height; ++r) {
    for (int c = col; c < col + width; ++c) {
      if (const auto offset = screen_access::CellOffset(r, c)) screen_access::PutAttr(*offset, attr);
    }
  }
}

// Corners go straight to the screen memory, without the snow-safe wait.
void WriteCorner(int row, int col, std::uint8_t ch, TextAttr attr) {
  if (const auto offset = screen_access::CellOffset(row, col)) screen_access::PutCellDirect(*offset, ch, attr);
}

}  // namespace

void WriteText(std::uint8_t row, std::uint8_t col, TextAttr attr, const Text& text) {
  WriteTextAt(row, col, attr, text);
}

void WriteTextKeepAttr(std::uint8_t row, std::uint8_t col, const Text& text) {
  WriteTextAt(row, col, KeepAttr, text);
}

void WriteTextCentred(std::uint8_t row, std::uint8_t leftCol, std::uint8_t rightCol, TextAttr attr,
                      const Text& text) {
  if (text.empty()) return;
  const int start = (leftCol + rightCol - 1 - static_cast<int>(text.size())) / 2 + 1;
  WriteTextAt(row, start, attr, text);
}

void FillRect(std::uint8_t row, std::uint8_t col, std::uint8_t height, std::uint8_t width, TextAttr attr,
              std::uint8_t ch) {
  if (!UsableSize(height, width)) return;
  for (int r = row; r < row + height; ++r) {
    for (int c = col; c < col + width; ++c) WriteCellAt(r, c, ch, attr);
  }
}

void FillAttr(std::uint8_t row, std::uint8_t col, std::uint8_t height, std::uint8_t width, TextAttr attr) {
  FillAttrAt(row, col, height, width, attr);
}

void DrawFrame(std::uint8_t row, std::uint8_t col, std::uint8_t height, std::uint8_t width, TextAttr fillAttr,
               TextAttr frameAttr, const FrameSet& frameSet) {
  enum Position { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };
  const int bottom = row + height - 1;
  const int right = col + width - 1;

  // Clockwise from the top-left corner, as the border is walked.
  WriteCorner(row, col, frameSet[TopLeft], frameAttr);
  for (int c = col + 1; c <= right - 1; ++c) WriteCellAt(row, c, frameSet[Top], frameAttr);
  WriteCorner(row, right, frameSet[TopRight], frameAttr);
  for (int r = row + 1; r <= bottom - 1; ++r) WriteCellAt(r, right, frameSet[Right], frameAttr);
  WriteCorner(bottom, right, frameSet[BottomRight], frameAttr);
  for (int c = right - 1; c >= col + 1; --c) WriteCellAt(bottom, c, frameSet[Bottom], frameAttr);
  WriteCorner(bottom, col, frameSet[BottomLeft], frameAttr);
  for (int r = bottom - 1; r >= row + 1; --r) WriteCellAt(r, col, frameSet[Left], frameAttr);

  // The interior is cleared by the video service's window clear.
  if (fillAttr != KeepAttr && width - kFrameCells >= 1 && height - kFrameCells >= 1) {
    pc::ClearWindow(static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col),
                    static_cast<std::uint8_t>(bottom - 2), static_cast<std::uint8_t>(right - 2), fillAttr);
  }
}

void DrawShadow(std::uint8_t row, std::uint8_t col, std::uint8_t height, std::uint8_t width) {
  if (!ColourDisplay) return;
  // Both strips stop at column 80 rather than running on into the next row.
  const auto widthToEdge = [](int fromCol, int wanted) { return std::min(wanted, kLastColumn - fromCol + 1); };
  const int right = col + width;
  if (right - 1 < kLastColumn) {
    FillAttrAt(row + 1, right, height, widthToEdge(right, kRightShadowWidth), kShadowAttr);
  }
  if (row + height - 1 < kLastRow) {
    const int left = col + kBottomShadowIndent;
    FillAttrAt(row + height, left, 1, widthToEdge(left, width), kShadowAttr);
  }
}

}  // namespace lexor
