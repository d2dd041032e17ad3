// Which display is in use, where its memory lies, and the retrace wait.
#include "lexor/screen/display.h"
#include "lexor/screen/toolkit_state.h"
#include "pc/clock.h"
#include "pc/ports.h"
#include "pc/screen_memory.h"
#include "pc/video.h"

namespace lexor {

namespace {
// The EGA information call leaves BH as it was preset unless an EGA or VGA answers.
constexpr std::uint8_t kEgaInformationPreset = 0xFF;
// Without a colour display there is no retrace to wait for: one frame's time.
constexpr unsigned kFrameMilliseconds = 16;
// A frame shows about two status changes per line; a retrace wait needs at
// most a frame and a vertical blank of them. A port that goes on changing
// longer than this has no adapter behind it.
constexpr int kMostStatusReads = 4 * pc::kLinesPerFrame;

// Reads the status port until its retrace bit is `set`; false when it never
// got there.
bool ReadRetraceBitUntil(bool set, int& readsLeft) {
  while (readsLeft-- > 0) {
    if (((pc::InPort(RetracePort) & pc::kStatusVerticalRetrace) != 0) == set) return true;
  }
  return false;
}
}  // namespace

void DetectDisplay() {
  if (pc::Bios().videoMode == pc::kMonochromeTextMode) {
    ScreenSegment = pc::kMonochromeSegment;
    ColourDisplay = false;
    SnowCheck = false;
  } else {
    ScreenSegment = pc::kColourSegment;
    ColourDisplay = true;
    SnowCheck = true;
  }
  // An EGA or VGA shows no snow, whatever its mode.
  if (EgaPresent()) SnowCheck = false;
}

bool EgaPresent() { return pc::EgaInformation(kEgaInformationPreset) != kEgaInformationPreset; }

void SetRetracePort() { RetracePort = static_cast<std::uint16_t>(pc::Bios().crtcBase + kStatusPortOffset); }

void WaitRetrace() {
  if (!ColourDisplay) {
    pc::Delay(kFrameMilliseconds);
    return;
  }
  // Each status read moves on to the port's next change and the machine
  // sleeps until it has come, so the polling never spins: out of the
  // retrace in progress, then to the start of the next one.
  int readsLeft = kMostStatusReads;
  if (ReadRetraceBitUntil(false, readsLeft) && ReadRetraceBitUntil(true, readsLeft)) return;
  pc::Delay(kFrameMilliseconds);
}

}  // namespace lexor
