#pragma once
// What changed on the display between two pictures of it, so that a front
// end sends or draws only those cells.
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "pc/front_end.h"
#include "pc/screen_memory.h"

namespace pc::host {

// A picture of the display, kept by a front end: the cells and the cursor.
struct ScreenPicture {
  ScreenBuffer cells{};
  int cursorRow = 0;     // 0-based, on the screen
  int cursorColumn = 0;  // 0-based, on the screen
  CursorLook cursor = CursorLook::Normal;
  bool monochrome = false;

  // A copy of the view, its cursor kept on the screen.
  static ScreenPicture Of(const ScreenView& view);
};

struct CellChange {
  int row;     // 0-based
  int column;  // 0-based
  std::uint8_t ch;
  std::uint8_t attr;
  bool operator==(const CellChange&) const = default;
};
// As "{row 3, column 10, ch 120, attr 0x4F}", for test messages.
std::ostream& operator<<(std::ostream& out, const CellChange& cell);

struct ScreenChanges {
  std::vector<CellChange> cells;  // row by row, left to right
  bool cursorChanged = false;     // its place or its look
  bool Empty() const { return cells.empty() && !cursorChanged; }
};

// The changes from `before` to `after`. A change between colour and
// monochrome changes every cell's look, so every cell is in it.
ScreenChanges Diff(const ScreenPicture& before, const ScreenPicture& after);
// Every cell and the cursor: for a display that shows nothing yet.
ScreenChanges Everything(const ScreenPicture& picture);

// The picture a front end's display holds, and what the next one changes.
class ShownScreen {
 public:
  // What must change on the display to show `next`; from then on `next` is
  // what it holds. Everything the first time and after Forget.
  ScreenChanges Show(const ScreenPicture& next);
  // The display lost what it held (a resize, a cleared canvas).
  void Forget() { valid_ = false; }

 private:
  ScreenPicture shown_;
  bool valid_ = false;
};

}  // namespace pc::host
