// Reading keys, discarding keys typed ahead, and the error beep.
#include "lexor/screen/text.h"
#include "lexor/screen/toolkit_state.h"
#include "pc/clock.h"
#include "pc/keyboard.h"
#include "pc/speaker.h"

namespace lexor {

namespace {
// Enhanced keyboards give this character for the grey cursor and editing keys.
constexpr std::uint8_t kGreyKeyPrefix = 224;
constexpr std::uint8_t kEnterChar = 13;
constexpr std::uint8_t kShiftTabScan = 104;

constexpr std::uint32_t kBeepHighHz = 880;
constexpr std::uint32_t kBeepLowHz = 440;
constexpr unsigned kBeepToneMilliseconds = 60;
}  // namespace

void ReadKeyPress(std::uint8_t& ch, std::uint8_t& scan) {
  const KeyPress key = pc::ReadKey();
  ch = key.ch;
  scan = key.scan;
  // A grey key looks like its keypad twin.
  if (ch == kGreyKeyPrefix) ch = 0;
  if (ch == kEnterChar) {
    scan = pc::scan::Enter;  // keypad Enter too
  } else if (scan == pc::scan::Tab && ch == 0) {
    scan = kShiftTabScan;
  }
}

void FlushKeys() {
  while (pc::KeyWaiting()) {
    const KeyPress key = pc::ReadKey();
    // A key without a character reads as 0 and then its scan code.
    LastChar = key.ch == 0 ? key.scan : key.ch;
  }
}

void Beep() {
  pc::Sound(kBeepHighHz);
  pc::Delay(kBeepToneMilliseconds);
  pc::Sound(kBeepLowHz);
  pc::Delay(kBeepToneMilliseconds);
  pc::NoSound();
}

}  // namespace lexor
