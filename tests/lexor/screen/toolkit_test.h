#pragma once
// A headless machine with the toolkit's state set up as at program start.
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "lexor/screen/display.h"
#include "lexor/screen/edit.h"
#include "lexor/screen/text.h"
#include "lexor/screen/toolkit_state.h"
#include "pc/dos.h"
#include "pc/machine.h"
#include "pc/screen_memory.h"
#include "tests/lexor/screen/printers.h"
#include "tests/support/screen_test.h"

namespace lexor {

class ToolkitTest : public test_support::ScreenTest {
 protected:
  ToolkitTest() { StartToolkit(); }

  // A machine with another display adapter, detected afresh.
  void UseAdapter(pc::Adapter adapter) {
    pc::MachineSettings settings = DefaultSettings();
    settings.adapter = adapter;
    UseMachine(settings);
    StartToolkit();
  }

  // Keys one millisecond apart, so that the 15-key type-ahead buffer never
  // overflows and a key typed "before" an operation can be told from those
  // typed during it.
  void TypeSlowly(std::string_view cp437) {
    for (const char c : cp437) {
      next_ += pc::kMicrosecondsPerMillisecond;
      Machine().TypeAt(next_, std::string_view(&c, 1));
    }
  }
  void PressSlowly(std::uint8_t scan, std::uint8_t ch = 0, bool shift = false) {
    next_ += pc::kMicrosecondsPerMillisecond;
    Machine().PressAt(next_, scan, ch, shift);
  }

  // Runs an operation until it waits for a key the script does not hold;
  // the screen can then be looked at as the operation left it.
  template <typename Operation>
  void RunUntilScriptEnds(Operation operation) {
    try {
      operation();
      ADD_FAILURE() << "the operation ended before the script did";
    } catch (const pc::dos::ProgramEnd&) {
    }
  }

  // How many error beeps (880 Hz then 440 Hz) have sounded.
  int Beeps() {
    const auto tones = Machine().Tones();
    return static_cast<int>(std::count_if(tones.begin(), tones.end(), [](const auto& tone) { return tone.hz == 880; }));
  }

  // Every cell of the screen, for comparing whole screens.
  pc::ScreenBuffer Screen() const { return pc::ScreenMemory(); }

 private:
  void StartToolkit() {
    ResetToolkitState();
    DetectDisplay();
    SetRetracePort();
    InitCursor();
    next_ = Machine().Now();
  }

  pc::Microseconds next_ = 0;
};

}  // namespace lexor
