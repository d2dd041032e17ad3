// The hardware cursor's shape, programmed through the CRT controller.
#include "lexor/screen/display.h"
#include "lexor/screen/edit.h"
#include "lexor/screen/toolkit_state.h"
#include "pc/dos.h"
#include "pc/ports.h"
#include "pc/screen_memory.h"
#include "pc/video.h"

namespace lexor {

namespace {
constexpr CursorShape kMonochromeNormal = kFourteenLineNormal;
// The standard cursor in the colour adapter's 8-line terms, as an EGA or VGA
// BIOS reports it; in the 14-line cell it is (11, 12).
constexpr CursorShape kEightLineNormal{6, 7};
}  // namespace

void InitCursor() {
  if (ScreenSegment == pc::kMonochromeSegment) {
    CrtcIndexPort = pc::kMonochromeCrtcBase;
    NormalCursor = kMonochromeNormal;
  } else {
    CrtcIndexPort = pc::kColourCrtcBase;
    ReadCursorShape(NormalCursor);
  }
  CrtcDataPort = static_cast<std::uint16_t>(CrtcIndexPort + 1);
  // The machine runs exit hooks last installed first, so the hooks installed
  // before this one still run after it.
  pc::dos::AddExitHook([] { SetCursorShape(NormalCursor); });
  HiddenCursor = kHiddenShape;
  BlockCursor = kBlockShape;
}

void ReadCursorShape(CursorShape& shape) {
  const pc::CursorInfo cursor = pc::ReadCursor();
  shape = {cursor.startLine, cursor.endLine};
  if (EgaPresent() && shape == kEightLineNormal) shape = kFourteenLineNormal;
}

void SetCursorShape(CursorShape shape) {
  pc::OutPort(CrtcIndexPort, pc::kCrtcCursorStart);
  pc::OutPort(CrtcDataPort, shape.startLine);
  pc::OutPort(CrtcIndexPort, pc::kCrtcCursorEnd);
  pc::OutPort(CrtcDataPort, shape.endLine);
}

}  // namespace lexor
