#include "lexor/screen/screen_access.h"
#include "lexor/screen/toolkit_state.h"

#include "pc/ports.h"
#include "pc/screen_memory.h"

namespace lexor::screen_access {
namespace {

constexpr int kBytesPerCell = 2;
constexpr std::uint16_t kColourStatusPort = pc::kColourCrtcBase + kStatusPortOffset;

// Waits until touching the screen memory cannot cause snow: at once during a
// vertical retrace, otherwise at the start of the next horizontal retrace.
// Each status read moves on to the port's next change and the machine
// sleeps until it has come, so the loops do not spin. The emulated PC has no interrupts to hold back while waiting.
void WaitForSafeAccess() {
  std::uint8_t status = pc::InPort(kColourStatusPort);
  if ((status & pc::kStatusVerticalRetrace) != 0) return;
  while ((status & pc::kStatusDisplayDisabled) != 0) {
    status = pc::InPort(kColourStatusPort);
    if ((status & pc::kStatusVerticalRetrace) != 0) return;
  }
  while ((status & pc::kStatusDisplayDisabled) == 0) status = pc::InPort(kColourStatusPort);
}

void BeforeAccess() {
  if (SnowCheck) WaitForSafeAccess();
}

}  // namespace

std::optional<int> CellOffset(int row, int col) {
  const int offset = ((row - 1) * pc::Bios().columns + (col - 1)) * kBytesPerCell;
  if (offset < 0 || offset + 1 >= pc::kScreenBytes) return std::nullopt;
  return offset;
}

void PutCellDirect(int offset, std::uint8_t ch, TextAttr attr) {
  auto& memory = pc::ScreenMemory();
  memory[offset] = ch;
  memory[offset + 1] = attr;
}

void PutCell(int offset, std::uint8_t ch, TextAttr attr) {
  BeforeAccess();
  PutCellDirect(offset, ch, attr);
}

void PutChar(int offset, std::uint8_t ch) {
  BeforeAccess();
  pc::ScreenMemory()[offset] = ch;
}

void PutAttr(int offset, TextAttr attr) {
  BeforeAccess();
  pc::ScreenMemory()[offset + 1] = attr;
}

ScreenCell GetCell(int offset) {
  BeforeAccess();
  const auto& memory = pc::ScreenMemory();
  return {memory[offset], memory[offset + 1]};
}

void WriteCellAt(int row, int col, std::uint8_t ch, TextAttr attr) {
  const auto offset = CellOffset(row, col);
  if (!offset) return;
  if (attr == KeepAttr) {
    PutChar(*offset, ch);
  } else {
    PutCell(*offset, ch, attr);
  }
}

}  // namespace lexor::screen_access
