#include "lexor/panel/curtain.h"

#include "lexor/screen/display.h"
#include "lexor/panel/lesson_state.h"
#include "pc/clock.h"

namespace lexor {

namespace {
// Besides the retrace, each pair of rows is held this long, so the curtain
// is seen to close.
constexpr unsigned kRowPauseMilliseconds = 10;
}  // namespace

void CloseCurtain(std::uint8_t top, std::uint8_t left, std::uint8_t rowSpan, std::uint8_t width) {
  for (int i = 0; i <= rowSpan / 2; ++i) {
    WaitRetrace();
    RestoreFromImage(static_cast<std::uint8_t>(top + i), left, 1, width, BackgroundImage);
    RestoreFromImage(static_cast<std::uint8_t>(top + rowSpan - i), left, 1, width, BackgroundImage);
    pc::Delay(kRowPauseMilliseconds);
  }
}

}  // namespace lexor
