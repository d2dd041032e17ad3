#pragma once
// The emulated PC as a whole: which adapter it has, its heap, its front end,
// and the runner that starts a program on it and ends it cleanly.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "pc/dos.h"
#include "pc/front_end.h"
#include "pc/heap.h"

namespace pc {

enum class Adapter {
  Vga,         // colour, mode 3, answers the EGA information call
  Colour,      // colour adapter without EGA (mode 3; writes must avoid snow)
  Monochrome,  // mode 7, screen at 0xB000
};

struct MachineSettings {
  Adapter adapter = Adapter::Vga;
  std::size_t heapBytes = kDefaultHeapBytes;
  std::string directory = ".";  // the current directory of the DOS services
  // The user's own folder for the copies that rewrites in place keep of a
  // file's old bytes ($XDG_STATE_HOME/lexor-spanish); empty: no file is
  // ever rewritten in place. A new machine settles what a killed program
  // left there.
  std::string stateFolder;
  // The front end keeps the screen in view after the program has ended (the
  // page): the program's last picture is shown before RunProgram returns.
  bool showFinalScreen = false;
};

// A program's entry: its arguments (the machine's own options removed);
// returns its exit code.
using ProgramMain = std::function<int(const std::vector<std::string>& args)>;

struct RunResult {
  int exitCode = 0;
  std::string message;       // CP437 console text left for the user's terminal
  std::string startProgram;  // the program asked to start next, or empty
  std::vector<std::string> notices;  // what dos::LeaveNotice left for the user, in order
};

// Runs a program on a fresh machine with the given front end: sets up the
// screen (cleared, mode and BIOS data for the adapter), runs main, catches
// its end (return, Terminate, RunError, StartProgram, a front end's end),
// runs the exit hooks (last installed first) and reports how it ended. A
// program that asked for the next one to start has its last screen shown,
// and so has every program with settings.showFinalScreen.
// Starting the next program and restoring the terminal are the caller's.
RunResult RunProgram(FrontEnd& frontEnd, const MachineSettings& settings,
                     const ProgramMain& main, const std::vector<std::string>& args);

// Makes a fresh machine current for the given front end (screen cleared,
// BIOS data for the adapter, heap full, no hooks, no open files). RunProgram
// does this itself; the headless machine does it so that tests can call the
// devices directly.
void InstallMachine(FrontEnd& frontEnd, const MachineSettings& settings);
// Forgets the current machine if it belongs to this front end.
void RemoveMachine(FrontEnd& frontEnd);

}  // namespace pc
