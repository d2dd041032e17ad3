#pragma once
// What a front end gives the emulated PC: time, keys, a place to show the
// screen, a speaker and a way to start another program. The terminal front
// end (pc/terminal) and the headless one (pc/headless) implement it; nothing
// else in pc/ knows whether time is real.
#include <cstdint>
#include <optional>
#include <string_view>

#include "pc/screen_memory.h"
#include "pc/time.h"

namespace pc {

enum class CursorLook { Hidden, Normal, Block };

// One picture of the display as the user should see it.
struct ScreenView {
  const ScreenBuffer& cells;
  int cursorRow;     // 0-based
  int cursorColumn;  // 0-based
  CursorLook cursor;
  bool monochrome;   // attributes in the monochrome adapter's sense
};

// A key as the front end decoded it. shift is set for keys typed with Shift
// (a capital letter, Shift+Tab, a shifted function key).
struct TypedKey {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
  bool shift = false;
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Time since the machine started.
  virtual Microseconds Now() = 0;
  // Sleeps until the deadline; with wakeOnKey it returns as soon as a key can
  // be taken. kForever waits for a key alone. May throw dos::ProgramEnd when
  // the program must end (a signal; a test script that has run out).
  virtual void SleepUntil(Microseconds deadline, bool wakeOnKey) = 0;
  // The next key typed, if one is there. Never waits.
  virtual std::optional<TypedKey> TakeKey() = 0;
  // Shows the screen; sends only what changed since the last call.
  virtual void Show(const ScreenView& view) = 0;
  // The speaker from this moment on: a tone (divisor of the 1193182 Hz timer,
  // and the frequency the program asked for), or silence (0).
  virtual void Speaker(std::uint32_t requestedHz, std::uint16_t divisor) = 0;
  // Seconds since midnight when the machine started, for the time of day.
  virtual double StartTimeOfDay() = 0;
  // Whether a program of the package with this file name can be started.
  virtual bool ProgramExists(std::string_view name) = 0;
};

}  // namespace pc
