#include "pc/terminal/screen_painter.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

#include "pc/code_page.h"

namespace pc::terminal {
namespace {

constexpr int kCursorHidden = 0;
constexpr int kCursorNormal = 1;
constexpr int kCursorVeryVisible = 2;

int VisibilityOf(CursorLook look) {
  switch (look) {
    case CursorLook::Hidden:
      return kCursorHidden;
    case CursorLook::Normal:
      return kCursorNormal;
    case CursorLook::Block:
      return kCursorVeryVisible;
  }
  return kCursorNormal;
}

void SetVisibility(int visibility, int& current) {
  if (visibility == current) return;
  curs_set(visibility);
  current = visibility;
}

}  // namespace

ScreenPainter::ScreenPainter(Palette palette) : palette_(palette) {
  for (int background = 0; background < kBackgroundColours; ++background) {
    for (int foreground = 0; foreground < ForegroundColours(palette); ++foreground) {
      CellLook look;
      look.foreground = foreground;
      look.background = background;
      const int pair = PairOf(look, palette);
      if (pair > 0) init_pair(static_cast<short>(pair), static_cast<short>(foreground), static_cast<short>(background));
    }
  }
  tooSmall_ = LINES < kScreenRows || COLS < kScreenColumns;
}

void ScreenPainter::Show(const ScreenView& view) {
  latest_ = host::ScreenPicture::Of(view);
  haveView_ = true;
  Draw();
}

void ScreenPainter::Resize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  tooSmall_ = LINES < kScreenRows || COLS < kScreenColumns;
  shown_.Forget();
  clear();  // the terminal may have moved its lines about: draw it all
  Draw();
}

void ScreenPainter::Draw() {
  if (tooSmall_) {
    DrawNotice();
    return;
  }
  if (!haveView_) return;
  for (const host::CellChange& cell : shown_.Show(latest_).cells) DrawCell(cell.row, cell.column, cell.ch, cell.attr);
  ShowCursor();
  refresh();
}

void ScreenPainter::DrawCell(int row, int column, std::uint8_t ch, std::uint8_t attr) {
  const Palette palette = latest_.monochrome ? Palette::Monochrome : palette_;
  const CellLook look = LookOf(attr, palette);
  attr_t attributes = A_NORMAL;
  if (look.bold) attributes |= A_BOLD;
  if (look.dim) attributes |= A_DIM;
  if (look.blink) attributes |= A_BLINK;
  if (look.underline) attributes |= A_UNDERLINE;
  if (look.reverse) attributes |= A_REVERSE;
  const wchar_t glyph[] = {look.hidden ? L' ' : static_cast<wchar_t>(GlyphOf(ch)), L'\0'};
  cchar_t cell;
  setcchar(&cell, glyph, attributes, static_cast<short>(PairOf(look, palette)), nullptr);
  // The bottom right cell cannot move the cursor on; ncurses still puts it.
  mvadd_wch(row, column, &cell);
}

void ScreenPainter::DrawNotice() {
  erase();
  const std::string lines[] = {
      "This terminal is " + std::to_string(COLS) + " x " + std::to_string(LINES) + ".",
      "The program needs at least " + std::to_string(kScreenColumns) + " x " + std::to_string(kScreenRows) + ".",
      "Please make the window larger.",
  };
  const int count = static_cast<int>(std::size(lines));
  const int top = LINES > count ? (LINES - count) / 2 : 0;
  for (int i = 0; i < count && top + i < LINES; ++i) {
    const int width = static_cast<int>(lines[i].size());
    const int left = COLS > width ? (COLS - width) / 2 : 0;
    mvaddnstr(top + i, left, lines[i].c_str(), COLS - left);
  }
  SetVisibility(kCursorHidden, cursorVisibility_);
  refresh();
}

void ScreenPainter::ShowCursor() {
  move(latest_.cursorRow, latest_.cursorColumn);
  SetVisibility(VisibilityOf(latest_.cursor), cursorVisibility_);
}

}  // namespace pc::terminal
