/*
 * Holds the one current machine and runs programs on it. InstallMachine replaces the state that
 * State() hands to the device code, and RunProgram installs, calls the program, runs its exit
 * hooks, closes its files and gathers the result. An end requested by the front end travels as a
 * dos::ProgramEnd exception from SleepUntil up to RunProgram. State() aborts the process when no
 * machine is installed, so installation must come first.
 */
#include "pc/machine.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "pc/dos_host.h"
#include "pc/machine_state.h"
#include "pc/ports.h"

namespace pc {
namespace detail {
namespace {

// The single slot for the machine; null before the first install and after RemoveMachine.
std::unique_ptr<MachineState>& Current() {
  static std::unique_ptr<MachineState> state;
  return state;
}

// Cursor shapes the adapters start with: the BIOS records the colour
// adapter's shape in its 8-line terms (6, 7), as an EGA or VGA BIOS does.
struct CursorStart {
  std::uint8_t biosStart, biosEnd, crtcStart, crtcEnd;
};
constexpr CursorStart kVgaCursor{6, 7, 13, 14};
constexpr CursorStart kColourCursor{6, 7, 6, 7};
constexpr CursorStart kMonochromeCursor{11, 12, 11, 12};

constexpr int kVgaCellLines = 16;
constexpr int kColourCellLines = 8;
constexpr int kMonochromeCellLines = 14;
constexpr std::uint8_t kBlankAttr = 0x07;
constexpr std::uint8_t kCursorHiddenBit = 0x20;

// The map holds plain descriptors that nothing closes on destruction, so this must run before a
// state is dropped.
void CloseLeftoverFiles(MachineState& state) {
  for (auto& [handle, file] : state.files) ::close(file.descriptor);
  state.files.clear();
}

}  // namespace

MachineState& State() {
  auto& state = Current();
  if (!state) {
    std::fputs("emulated PC used before a machine was installed\n", stderr);
    std::abort();
  }
  return *state;
}

bool Installed() { return Current() != nullptr; }

int CellScanLines() {
  switch (State().settings.adapter) {
    case Adapter::Vga: return kVgaCellLines;
    case Adapter::Colour: return kColourCellLines;
    case Adapter::Monochrome: return kMonochromeCellLines;
  }
  return kVgaCellLines;
}

Microseconds MachineNow() {
  MachineState& state = State();
  // Taking the later of the two keeps time from falling behind what a status read has already
  // reported.
  return std::max(state.frontEnd->Now(), state.statusObserved);
}

void ShowScreen() {
  MachineState& state = State();
  // The two registers form a cell index, not a byte offset: 0x01 and 0x45 give 325, which is row
  // 4, column 5 at 80 columns.
  const std::uint16_t location =
      static_cast<std::uint16_t>((state.crtc[kCrtcCursorLocationHigh] << 8) | state.crtc[kCrtcCursorLocationLow]);
  const std::uint8_t start = state.crtc[kCrtcCursorStart];
  const std::uint8_t end = state.crtc[kCrtcCursorEnd];
  // A block is a cursor taller than half the cell. With 16 lines, 0 to 8 is 9 lines and a block,
  // while 0 to 7 is exactly half and stays normal, as does a shape whose end lies above its start.
  CursorLook look = CursorLook::Normal;
  if (start & kCursorHiddenBit) {
    look = CursorLook::Hidden;
  } else if (end >= start && (end - start + 1) * 2 > CellScanLines()) {
    look = CursorLook::Block;
  }
  // A column count of 0 in the BIOS data would make the divisions below divide by zero.
  const int columns = state.bios.columns == 0 ? kScreenColumns : state.bios.columns;
  ScreenView view{state.screen, location / columns, location % columns, look,
                  state.settings.adapter == Adapter::Monochrome};
  state.frontEnd->Show(view);
}

WakeReason SleepUntil(Microseconds deadline, bool wakeOnKey) {
  const Wake wake = State().frontEnd->SleepUntil(deadline, wakeOnKey);
  // Throwing unwinds the program from whatever depth it sleeps at; a sleep inside an exit hook
  // ends just that hook.
  if (wake.reason == WakeReason::EndRequested) throw dos::ProgramEnd{wake.exitCode, "", ""};
  return wake.reason;
}

}  // namespace detail

void InstallMachine(FrontEnd& frontEnd, const MachineSettings& settings) {
  using detail::MachineState;
  auto& current = detail::Current();
  // Must come before the assignment, which destroys the old state and with it the list of open
  // descriptors.
  if (current) detail::CloseLeftoverFiles(*current);
  current = std::make_unique<MachineState>();
  MachineState& state = *current;
  state.frontEnd = &frontEnd;
  state.settings = settings;
  // Each cell is two bytes, character then attribute, hence the step of 2.
  for (std::size_t i = 0; i < state.screen.size(); i += 2) {
    state.screen[i] = ' ';
    state.screen[i + 1] = detail::kBlankAttr;
  }
  const bool mono = settings.adapter == Adapter::Monochrome;
  state.bios.videoMode = mono ? kMonochromeTextMode : kColourTextMode;
  state.bios.columns = kScreenColumns;
  state.bios.crtcBase = mono ? kMonochromeCrtcBase : kColourCrtcBase;
  const detail::CursorStart cursor = mono ? detail::kMonochromeCursor
                                     : settings.adapter == Adapter::Vga ? detail::kVgaCursor
                                                                        : detail::kColourCursor;
  state.bios.cursorStartLine = cursor.biosStart;
  state.bios.cursorEndLine = cursor.biosEnd;
  state.crtc[kCrtcCursorStart] = cursor.crtcStart;
  state.crtc[kCrtcCursorEnd] = cursor.crtcEnd;
  state.heapFree = settings.heapBytes;
  dos::RecoverInterruptedRewrites(settings.stateFolder);
}

void RemoveMachine(FrontEnd& frontEnd) {
  auto& current = detail::Current();
  // Another front end may have installed its own machine since; that one must survive this call.
  if (current && current->frontEnd == &frontEnd) {
    detail::CloseLeftoverFiles(*current);
    current.reset();
  }
}

RunResult RunProgram(FrontEnd& frontEnd, const MachineSettings& settings, const ProgramMain& main,
                     const std::vector<std::string>& args) {
  InstallMachine(frontEnd, settings);
  detail::MachineState& state = detail::State();
  RunResult result;
  // Other exception types pass through, and then neither the hooks nor the file closing below run.
  try {
    result.exitCode = main(args);
  } catch (const dos::ProgramEnd& end) {
    result.exitCode = end.exitCode;
    result.message = end.message;
    result.startProgram = end.startProgram;
  }
  // Hooks run last installed first; a hook that ends the program again
  // cannot stop the others.
  while (!state.exitHooks.empty()) {
    // The hook leaves the list before it is called, so one that throws is not run twice, and one
    // added by a hook is still picked up by the loop.
    auto hook = std::move(state.exitHooks.back());
    state.exitHooks.pop_back();
    try {
      hook();
    } catch (const dos::ProgramEnd&) {
    }
  }
  // Files close after the hooks, which may still be writing to them.
  detail::CloseLeftoverFiles(state);
  // A program that starts another leaves its last screen shown: the next
  // one takes it over.
  if (!result.startProgram.empty() || settings.showFinalScreen) detail::ShowScreen();
  // Console text collected during the run, hooks included, goes ahead of the message the program
  // ended with.
  result.message = state.consoleTranscript + result.message;
  result.notices = state.notices;
  return result;
}

}  // namespace pc
