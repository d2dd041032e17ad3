#pragma once
// Shows the PC's screen memory in the terminal through ncurses.
//
// At every Show only the cells that changed since the last one are handed to
// ncurses, which sends only what differs on the terminal. The 80x25 screen
// sits in the terminal's top left corner. A terminal smaller than that gets
// a notice instead until it is large enough again.
#include <cstdint>

#include "pc/front_end.h"
#include "pc/host/screen_diff.h"
#include "pc/terminal/colours.h"

namespace pc::terminal {

class ScreenPainter {
 public:
  // Needs the terminal set up (TerminalSession); sets up the colour pairs.
  explicit ScreenPainter(Palette palette);
  void Show(const ScreenView& view);
  // After the terminal was resized: takes its new size and draws it all anew.
  void Resize();

 private:
  void Draw();
  void DrawCell(int row, int column, std::uint8_t ch, std::uint8_t attr);
  void DrawNotice();
  void ShowCursor();

  Palette palette_;
  bool tooSmall_ = false;

  // The last view the program showed.
  host::ScreenPicture latest_;
  bool haveView_ = false;

  // What the terminal shows; forgotten after a resize.
  host::ShownScreen shown_;
  int cursorVisibility_ = -1;  // as last given to curs_set
};

}  // namespace pc::terminal
