#include "pc/terminal/screen_painter.h"

#include <string>
#include <tuple>
#include <utility>

#include "pc/code_page.h"
#include "pc/utf8.h"

namespace pc::terminal {
namespace {

// Unchanged cells between two changed ones on a row are written again when
// there are this few: a cursor address costs as much as that.
constexpr int kLongestGapRewritten = 4;
// A write of at most this many cells in one place is never seen half done:
// it needs no synchronized update (a typed letter costs one byte, not 17).
constexpr int kCellsThatCannotTear = 4;

}  // namespace

ScreenPainter::ScreenPainter(TerminalDescription terminal, Palette palette, Writer write, Size size, bool takeOver)
    : terminal_(std::move(terminal)), palette_(palette), write_(std::move(write)), size_(size) {
  clearFirst_ = !takeOver;
  tooSmall_ = size_.rows < kScreenRows || size_.columns < kScreenColumns;
  if (tooSmall_) DrawNotice();
}

void ScreenPainter::Show(const ScreenView& view) {
  latest_ = host::ScreenPicture::Of(view);
  haveView_ = true;
  Draw();
}

void ScreenPainter::Resize(Size size) {
  size_ = size;
  tooSmall_ = size_.rows < kScreenRows || size_.columns < kScreenColumns;
  Repaint();
}

void ScreenPainter::Repaint() {
  // The terminal may have moved its lines about, or another program drew
  // on it: nothing of what it shows is known any more.
  shown_.Forget();
  clearFirst_ = true;
  look_.reset();
  cursorAt_.reset();
  cursorLook_.reset();
  if (tooSmall_) {
    DrawNotice();
  } else {
    Draw();
  }
}

void ScreenPainter::Draw() {
  if (tooSmall_ || !haveView_) return;
  frameMoves_ = 0;
  frameCells_ = 0;
  std::string out;
  const bool clearedNow = clearFirst_;
  if (clearFirst_) {
    out += terminal_.normal;
    out += terminal_.clear;
    look_ = CellLook{};
    cursorAt_.reset();
    shown_.Forget();
    clearFirst_ = false;
  }
  const host::ScreenChanges changes = shown_.Show(latest_);
  for (const host::CellChange& cell : changes.cells) {
    RewriteGapBefore(out, cell);
    PutCell(out, cell);
  }
  if (!changes.cells.empty() || changes.cursorChanged) PlaceCursor(out);
  // A cleared screen is drawn whole: it can tear however few its cells.
  Send(out, clearedNow || frameMoves_ > 1 || frameCells_ > kCellsThatCannotTear);
}

void ScreenPainter::DrawNotice() {
  const std::string lines[] = {
      "This terminal is " + std::to_string(size_.columns) + " x " + std::to_string(size_.rows) + ".",
      "The program needs at least " + std::to_string(kScreenColumns) + " x " + std::to_string(kScreenRows) + ".",
      "Please make the window larger.",
  };
  std::string out = terminal_.normal + terminal_.clear + terminal_.cursorHidden;
  const int count = static_cast<int>(std::size(lines));
  const int top = size_.rows > count ? (size_.rows - count) / 2 : 0;
  for (int i = 0; i < count && top + i < size_.rows; ++i) {
    const int width = static_cast<int>(lines[i].size());
    const int left = size_.columns > width ? (size_.columns - width) / 2 : 0;
    out += Format(terminal_.moveTo, top + i, left);
    out += lines[i].substr(0, static_cast<std::size_t>(size_.columns - left));
  }
  look_ = CellLook{};
  cursorAt_.reset();
  cursorLook_ = CursorLook::Hidden;
  // Once the terminal is large enough, the screen is drawn whole again.
  shown_.Forget();
  clearFirst_ = true;
  Send(out, true);
}

void ScreenPainter::Send(const std::string& frame, bool canTear) {
  if (frame.empty()) return;
  write_(canTear ? terminal_.beginUpdate + frame + terminal_.endUpdate : frame);
}

void ScreenPainter::PutCell(std::string& out, const host::CellChange& cell) {
  const bool terminalsLastCell = cell.row == size_.rows - 1 && cell.column == size_.columns - 1;
  if (terminalsLastCell && terminal_.wrapsAtLastColumn) {
    PutLastCell(out, cell);
    return;
  }
  MoveTo(out, cell.row, cell.column);
  PutGlyph(out, cell.ch, cell.attr);
  // At the right margin the cursor waits to wrap: its place is not known.
  if (cell.column + 1 < size_.columns) {
    cursorAt_ = Place{cell.row, cell.column + 1};
  } else {
    cursorAt_.reset();
  }
}

void ScreenPainter::RewriteGapBefore(std::string& out, const host::CellChange& cell) {
  if (!cursorAt_ || cursorAt_->row != cell.row) return;
  const int from = cursorAt_->column;
  if (cell.column <= from || cell.column - from > kLongestGapRewritten) return;
  for (int column = from; column < cell.column; ++column) PutCell(out, CellAt(cell.row, column));
}

// The bottom right cell of a terminal that would scroll after it.
void ScreenPainter::PutLastCell(std::string& out, const host::CellChange& cell) {
  if (!terminal_.marginOff.empty() && !terminal_.marginOn.empty()) {
    out += terminal_.marginOff;
    MoveTo(out, cell.row, cell.column);
    PutGlyph(out, cell.ch, cell.attr);
    out += terminal_.marginOn;
  } else if (!terminal_.insertCharacter.empty() || (!terminal_.enterInsert.empty() && !terminal_.exitInsert.empty())) {
    // Written one cell to the left, then its left neighbour inserted in
    // front of it, which pushes it into the corner.
    const host::CellChange left = CellAt(cell.row, cell.column - 1);
    MoveTo(out, cell.row, left.column);
    PutGlyph(out, cell.ch, cell.attr);
    cursorAt_.reset();
    MoveTo(out, cell.row, left.column);
    if (!terminal_.insertCharacter.empty()) {
      out += terminal_.insertCharacter;
      PutGlyph(out, left.ch, left.attr);
    } else {
      out += terminal_.enterInsert;
      PutGlyph(out, left.ch, left.attr);
      out += terminal_.exitInsert;
    }
  }
  // Otherwise the corner is left as it is: better than a scrolled screen.
  cursorAt_.reset();
}

void ScreenPainter::PutGlyph(std::string& out, std::uint8_t ch, std::uint8_t attr) {
  const CellLook look = LookOf(attr, latest_.monochrome ? Palette::Monochrome : palette_);
  SetLook(out, look);
  out += look.hidden ? std::string(" ") : EncodeUtf8(GlyphOf(ch));
  ++frameCells_;
}

void ScreenPainter::MoveTo(std::string& out, int row, int column) {
  if (cursorAt_ == Place{row, column}) return;
  out += Format(terminal_.moveTo, row, column);
  cursorAt_ = Place{row, column};
  ++frameMoves_;
}

void ScreenPainter::SetLook(std::string& out, CellLook look) {
  look.hidden = false;  // a hidden cell is a blank in the look's colours
  if (look_ == look) return;
  const auto attributes = [](const CellLook& l) { return std::tuple{l.bold, l.dim, l.blink, l.underline, l.reverse}; };
  const bool toDefaultColour = look_ && ((look.foreground == kDefaultColour && look_->foreground != kDefaultColour) ||
                                         (look.background == kDefaultColour && look_->background != kDefaultColour));
  if (!look_ || attributes(*look_) != attributes(look) || toDefaultColour) {
    // The normal attributes also give the terminal's own colours.
    out += terminal_.normal;
    if (look.bold) out += terminal_.bold;
    if (look.dim) out += terminal_.dim;
    if (look.blink) out += terminal_.blink;
    if (look.underline) out += terminal_.underline;
    if (look.reverse) out += terminal_.reverse;
    look_ = CellLook{};
  }
  if (look.foreground != look_->foreground) out += Format(terminal_.foreground, look.foreground);
  if (look.background != look_->background) out += Format(terminal_.background, look.background);
  look_ = look;
}

void ScreenPainter::PlaceCursor(std::string& out) {
  if (latest_.cursor != CursorLook::Hidden) MoveTo(out, latest_.cursorRow, latest_.cursorColumn);
  if (cursorLook_ == latest_.cursor) return;
  // A shown cursor is made visible first (cnorm): on some terminals
  // (screen, tmux) cvvis alone does not undo civis. Its shape then as on
  // the PC, an underline or, for the insert mode, a block; cvvis where the
  // terminal has no shapes.
  switch (latest_.cursor) {
    case CursorLook::Hidden: out += terminal_.cursorHidden; break;
    case CursorLook::Normal:
      out += terminal_.cursorNormal;
      if (!terminal_.cursorShape.empty()) out += Format(terminal_.cursorShape, kBlinkingUnderlineShape);
      break;
    case CursorLook::Block:
      out += terminal_.cursorNormal;
      out += terminal_.cursorShape.empty() ? terminal_.cursorVeryVisible
                                           : Format(terminal_.cursorShape, kBlinkingBlockShape);
      break;
  }
  cursorLook_ = latest_.cursor;
}

host::CellChange ScreenPainter::CellAt(int row, int column) const {
  const auto offset = static_cast<std::size_t>((row * kScreenColumns + column) * 2);
  return {row, column, latest_.cells[offset], latest_.cells[offset + 1]};
}

}  // namespace pc::terminal
