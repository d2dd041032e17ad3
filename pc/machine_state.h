#pragma once
// The state of the running machine, shared by the device files of pc/.
// Not for programs: they use the device headers.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pc/front_end.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/screen_memory.h"

namespace pc::detail {

inline constexpr std::size_t kTypeAheadKeys = 15;

struct OpenFile {
  int descriptor = -1;
  bool written = false;
};

struct MachineState {
  FrontEnd* frontEnd = nullptr;
  MachineSettings settings;
  ScreenBuffer screen{};
  BiosData bios;
  std::array<std::uint8_t, 32> crtc{};  // CRT controller registers
  std::uint8_t crtcIndex = 0;

  // Status port: the moment the last read observed, and what it saw.
  Microseconds statusObserved = -kMicrosecondsPerSecond;
  std::uint8_t lastStatus = 0;

  std::deque<TypedKey> typeAhead;  // the BIOS buffer, at most kTypeAheadKeys
  bool lastKeyShifted = false;

  std::size_t heapFree = 0;
  std::vector<std::function<void()>> exitHooks;
  std::string consoleTranscript;
  std::vector<std::string> notices;  // dos::LeaveNotice's, in order
  std::map<int, OpenFile> files;
  int nextHandle = 5;  // 0-4 are DOS's own handles
};

MachineState& State();
bool Installed();

// The machine's time: the front end's, or the moment the last status port
// read observed where that is later (reads run ahead of the clock up to the
// next retrace, and a program that reads the clock between them sees them
// take their time).
Microseconds MachineNow();
// Shows the screen to the user (before every wait).
void ShowScreen();
// Sleeps in the front end; ends the program (dos::ProgramEnd) when the front
// end asks for it. Returns why it woke otherwise.
WakeReason SleepUntil(Microseconds deadline, bool wakeOnKey);
// Moves keys the front end has decoded into the type-ahead buffer.
void CollectKeys();

// Cell height in scan lines of the adapter (for the cursor's look).
int CellScanLines();

}  // namespace pc::detail
