#pragma once
// Shows the PC's screen memory in the terminal.
//
// At every Show the cells that changed since the last one are turned into
// the terminal's control strings (terminfo) and sent in one write; when
// nothing changed nothing is sent. A write that could be seen half drawn
// (in more than one place, or of more than a few cells) goes inside a
// synchronized update where the terminal has one; a typed letter does not. The 80x25 screen
// sits in the terminal's top left corner. A terminal smaller than that gets
// a notice instead until it is large enough again.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "pc/front_end.h"
#include "pc/host/screen_diff.h"
#include "pc/terminal/colours.h"
#include "pc/terminal/terminal_description.h"

namespace pc::terminal {

class ScreenPainter {
 public:
  // Sends bytes to the terminal, all of them.
  using Writer = std::function<void(std::string_view bytes)>;

  struct Size {
    int rows = 0;
    int columns = 0;
  };

  // `takeOver`: the terminal already shows a screen that another program of
  // the package left (a hand-off); the first picture is drawn over it
  // without clearing it first.
  ScreenPainter(TerminalDescription terminal, Palette palette, Writer write, Size size, bool takeOver = false);

  void Show(const ScreenView& view);
  // The terminal's size changed (or may have): the screen is drawn anew.
  void Resize(Size size);
  // The terminal lost what it showed (after a suspend): cleared and drawn whole.
  void Repaint();
  bool TooSmall() const { return tooSmall_; }

 private:
  void Draw();
  void DrawNotice();
  void Send(const std::string& frame, bool canTear);
  void RewriteGapBefore(std::string& out, const host::CellChange& cell);
  void PutCell(std::string& out, const host::CellChange& cell);
  void PutLastCell(std::string& out, const host::CellChange& cell);
  void PutGlyph(std::string& out, std::uint8_t ch, std::uint8_t attr);
  void MoveTo(std::string& out, int row, int column);
  void SetLook(std::string& out, CellLook look);
  void PlaceCursor(std::string& out);
  host::CellChange CellAt(int row, int column) const;

  TerminalDescription terminal_;
  Palette palette_;
  Writer write_;
  Size size_;
  bool tooSmall_ = false;

  // The last view the program showed.
  host::ScreenPicture latest_;
  bool haveView_ = false;

  // What the terminal shows: the picture, and its state where known.
  host::ShownScreen shown_;
  bool clearFirst_ = true;
  std::optional<CellLook> look_;
  struct Place {
    int row, column;
    bool operator==(const Place&) const = default;
  };
  std::optional<Place> cursorAt_;
  std::optional<CursorLook> cursorLook_;

  // The frame being drawn: its cursor moves and the cells it writes.
  int frameMoves_ = 0;
  int frameCells_ = 0;
};

}  // namespace pc::terminal
