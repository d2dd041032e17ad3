// Message boxes: a framed, shadowed block of lines that waits for a key.
#include <algorithm>

#include "lexor/screen/popup.h"
#include "lexor/screen/text.h"
#include "lexor/screen/toolkit_state.h"
#include "pc/screen_memory.h"

namespace lexor {

namespace {

// Frame and one blank column on each side of the lines.
constexpr int kFrameRows = 2;
constexpr int kSideColumns = 4;
constexpr int kTextIndent = 2;
// A closing letter comes back as its capital.
constexpr std::uint8_t kLastCapital = 'Z';
constexpr std::uint8_t kCaseDistance = 'a' - 'A';

}  // namespace

void DrawMessageText(std::uint8_t row, std::uint8_t col, TextAttr attr, const MessageText& text) {
  std::size_t lines = 0;
  std::size_t longest = 0;
  while (lines < text.size() && !text[lines].empty()) {
    longest = std::max(longest, text[lines].size());
    ++lines;
  }
  const int height = static_cast<int>(lines) + kFrameRows;
  const int width = static_cast<int>(longest) + kSideColumns;
  // Centring takes half the free rows as the 1-based top row, which stands
  // the box one row above the exact middle (the tallest box, 22 rows, starts
  // at row 1); across, the box is centred, an odd spare column going right.
  if (row == 0) row = static_cast<std::uint8_t>((pc::kScreenRows - height) / 2);
  if (col == 0) col = static_cast<std::uint8_t>((pc::kScreenColumns - (width - 2)) / 2);

  const auto boxHeight = static_cast<std::uint8_t>(height);
  const auto boxWidth = static_cast<std::uint8_t>(width);
  DrawFrame(row, col, boxHeight, boxWidth, attr, attr, DoubleFrame);
  DrawShadow(row, col, boxHeight, boxWidth);
  for (std::size_t j = 1; j <= lines; ++j) {
    WriteText(static_cast<std::uint8_t>(row + j), static_cast<std::uint8_t>(col + kTextIndent), attr, text[j - 1]);
  }
}

void MessageBox(std::uint8_t row, std::uint8_t col, TextAttr attr, const MessageText& text, const KeySet& keys) {
  SavedRect screen;
  SaveRect(1, 1, pc::kScreenRows, pc::kScreenColumns, screen);
  DrawMessageText(row, col, attr, text);

  // Keys typed before the box appeared are not its answer.
  FlushKeys();
  LastChar = 0;
  LastScan = 0;
  while (!keys.contains(LastChar) && LastScan != pc::scan::Esc) ReadKeyPress(LastChar, LastScan);

  RestoreRect(1, 1, screen);
  if (LastChar > kLastCapital) LastChar = static_cast<std::uint8_t>(LastChar - kCaseDistance);
}

}  // namespace lexor
