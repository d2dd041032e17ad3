#pragma once
// What a front end gives the emulated PC: time, keys, a place to show the
// screen, a speaker and a way to start another program. The terminal front
// end (pc/terminal) and the headless one (pc/headless) implement it; nothing
// else in pc/ knows whether time is real. What front ends share beyond this
// (key codes, screen changes, speaker sound, a real clock) is in pc/host.
//
// The contract:
// - Who calls: only pc/ itself, from the one thread that runs the program,
//   between InstallMachine (or RunProgram's start) and the program's end.
//   A front end calls nothing of pc/ from inside these functions. It may
//   have threads of its own (an audio callback); they touch only its own
//   state, never the machine.
// - When: Show before every wait (a key read or test, a delay, a retrace
//   wait, a tone's start); Now whenever the machine needs the time;
//   SleepUntil for every wait; TakeKey after every wake and at every key
//   test, until it gives nothing or the BIOS buffer is full; Speaker at every
//   change of the speaker; StartTimeOfDay (and StartDate) when the time of
//   day (or the date) is read;
//   ProgramExists before another program is started.
// - Nothing here throws. A front end that must end the program (a signal, a
//   closed terminal or page, a test script that has run out) says so from
//   SleepUntil; pc/ then ends the program (dos::ProgramEnd unwinds to
//   RunProgram and the exit hooks run; a hook may wait again, and may be
//   told to end again).
#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "pc/screen_memory.h"
#include "pc/time.h"

namespace pc {

enum class CursorLook { Hidden, Normal, Block };

// One picture of the display as the user should see it. The cells are the
// machine's own: valid only during the call that is given them.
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
  bool operator==(const TypedKey&) const = default;
};
// As "{ch 65 'A', scan 30, shift}", for test messages.
std::ostream& operator<<(std::ostream& out, const TypedKey& key);

// Why SleepUntil returned.
enum class WakeReason {
  Deadline,      // the deadline has come (Now() >= deadline)
  Key,           // with wakeOnKey: TakeKey has a key
  EndRequested,  // the program must end, with Wake::exitCode
};

// The date a PC without a clock card starts with: DOS's first day.
inline constexpr std::chrono::sys_days kDosFirstDay{std::chrono::year{1980} / 1 / 1};

struct Wake {
  WakeReason reason = WakeReason::Deadline;
  int exitCode = 0;  // for EndRequested: the code the program ends with
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Time since the machine started; never goes back.
  virtual Microseconds Now() = 0;
  // Sleeps (costing no processor time) until the deadline; with wakeOnKey it
  // returns as soon as TakeKey has a key, at once if it has one already.
  // kForever with wakeOnKey waits for a key alone.
  virtual Wake SleepUntil(Microseconds deadline, bool wakeOnKey) = 0;
  // The next key typed, if one is there; never waits. Keys come in the order
  // typed; those not taken yet wait in the front end.
  virtual std::optional<TypedKey> TakeKey() = 0;
  // Shows the screen; sends or draws only what changed since the last call.
  virtual void Show(const ScreenView& view) = 0;
  // The speaker from this moment on: a tone (divisor of the 1193182 Hz timer,
  // and the frequency the program asked for), or silence (0). Never waits:
  // the tone's length is the machine's clock's business.
  virtual void Speaker(std::uint32_t requestedHz, std::uint16_t divisor) = 0;
  // Seconds since midnight when the machine started, for the time of day.
  virtual double StartTimeOfDay() = 0;
  // The date of the midnight that StartTimeOfDay counts from.
  virtual std::chrono::sys_days StartDate() { return kDosFirstDay; }
  // Whether a program of the package with this file name (a plain name,
  // checked by pc/) can be started.
  virtual bool ProgramExists(std::string_view name) = 0;
};

}  // namespace pc
