#include "lexor/shell/video_mode.h"

#include "pc/screen_memory.h"

namespace lexor {

namespace {
constexpr std::uint8_t kLastColourTextMode = 3;
constexpr std::uint8_t kBlankAttr = 0x07;
}  // namespace

void LeaveGraphicsMode() {
  pc::BiosData& bios = pc::Bios();
  if (bios.videoMode <= kLastColourTextMode || bios.videoMode == pc::kMonochromeTextMode) return;
  // What setting mode 3 does: 80 columns on the colour controller, page 0
  // cleared to blanks.
  bios.videoMode = pc::kColourTextMode;
  bios.columns = pc::kScreenColumns;
  bios.crtcBase = pc::kColourCrtcBase;
  pc::ScreenBuffer& screen = pc::ScreenMemory();
  for (std::size_t i = 0; i < screen.size(); i += 2) {
    screen[i] = ' ';
    screen[i + 1] = kBlankAttr;
  }
}

}  // namespace lexor
