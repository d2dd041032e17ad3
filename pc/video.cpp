/*
 * Carries out the BIOS video functions on the machine's shared state: screen memory, the BIOS
 * cursor record and the CRTC registers. Nothing is drawn here. Functions that move or reshape the
 * cursor update both the BIOS record and the registers, so the two agree afterwards.
 */
#include "pc/video.h"

#include <algorithm>

#include "pc/machine_state.h"
#include "pc/ports.h"

namespace pc {
namespace {

constexpr std::uint8_t kEgaColourModeAnswer = 0x00;  // BH: colour mode in force
constexpr std::uint8_t kTeletypeAttr = 0x07;
constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kBell = 7;

// Each cell takes two bytes, character then attribute. With 80 columns, row 1 column 0 is at byte
// 160.
std::size_t CellOffset(int row, int column) {
  return static_cast<std::size_t>((row * kScreenColumns + column) * 2);
}

// The registers hold a cell number, not a byte offset, split into two bytes: with 80 columns, row
// 10 column 5 is 805, stored as 3 and 37.
void MoveHardwareCursor(detail::MachineState& state) {
  const int location = state.bios.cursorRow * kScreenColumns + state.bios.cursorColumn;
  state.crtc[kCrtcCursorLocationHigh] = static_cast<std::uint8_t>(location >> 8);
  state.crtc[kCrtcCursorLocationLow] = static_cast<std::uint8_t>(location & 0xFF);
}

void ScrollScreenUp(detail::MachineState& state) {
  auto& screen = state.screen;
  // Copying forward over the overlap works because the destination starts before the source.
  std::copy(screen.begin() + CellOffset(1, 0), screen.end(), screen.begin());
  for (int column = 0; column < kScreenColumns; ++column) {
    screen[CellOffset(kScreenRows - 1, column)] = ' ';
    screen[CellOffset(kScreenRows - 1, column) + 1] = kTeletypeAttr;
  }
}

}  // namespace

std::uint8_t EgaInformation(std::uint8_t presetBh) {
  return detail::State().settings.adapter == Adapter::Vga ? kEgaColourModeAnswer : presetBh;
}

void ClearWindow(std::uint8_t topRow, std::uint8_t leftColumn, std::uint8_t bottomRow,
                 std::uint8_t rightColumn, std::uint8_t attr) {
  auto& screen = detail::State().screen;
  // Corners past the screen are cut to its edge, which keeps the writes inside screen memory. A
  // top row or left column beyond the limit clears nothing.
  const int bottom = std::min<int>(bottomRow, kScreenRows - 1);
  const int right = std::min<int>(rightColumn, kScreenColumns - 1);
  for (int row = topRow; row <= bottom; ++row) {
    for (int column = leftColumn; column <= right; ++column) {
      screen[CellOffset(row, column)] = ' ';
      screen[CellOffset(row, column) + 1] = attr;
    }
  }
}

CursorInfo ReadCursor() {
  const BiosData& bios = detail::State().bios;
  return {bios.cursorStartLine, bios.cursorEndLine, bios.cursorRow, bios.cursorColumn};
}

void SetCursorPosition(std::uint8_t row, std::uint8_t column) {
  detail::MachineState& state = detail::State();
  // TeletypeOutput writes at this position without a bounds check, so it must stay on the screen.
  state.bios.cursorRow = std::min<std::uint8_t>(row, kScreenRows - 1);
  state.bios.cursorColumn = std::min<std::uint8_t>(column, kScreenColumns - 1);
  MoveHardwareCursor(state);
}

void SetCursorType(std::uint8_t startLine, std::uint8_t endLine) {
  detail::MachineState& state = detail::State();
  state.bios.cursorStartLine = startLine;
  state.bios.cursorEndLine = endLine;
  state.crtc[kCrtcCursorStart] = startLine;
  state.crtc[kCrtcCursorEnd] = endLine;
}

void TeletypeOutput(std::uint8_t ch) {
  detail::MachineState& state = detail::State();
  BiosData& bios = state.bios;
  int row = bios.cursorRow;
  int column = bios.cursorColumn;
  if (ch == kCarriageReturn) {
    column = 0;
  } else if (ch == kLineFeed) {
    ++row;
  } else if (ch == kBackspace) {
    // Backspace only moves the cursor, stops at column 0 and erases nothing.
    column = std::max(0, column - 1);
  } else if (ch != kBell) {
    state.screen[CellOffset(row, column)] = ch;
    // Wraps at once, so a character in the bottom right cell already scrolls the screen.
    if (++column == kScreenColumns) {
      column = 0;
      ++row;
    }
  }
  // One call moves down a single row at most, so testing for equality is enough.
  if (row == kScreenRows) {
    ScrollScreenUp(state);
    row = kScreenRows - 1;
  }
  bios.cursorRow = static_cast<std::uint8_t>(row);
  bios.cursorColumn = static_cast<std::uint8_t>(column);
  MoveHardwareCursor(state);
}

}  // namespace pc
