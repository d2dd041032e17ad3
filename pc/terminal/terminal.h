#pragma once
// The terminal front end: runs a program of the package on the emulated PC
// in the user's terminal (its terminfo entry for the screen and keys, SDL2
// audio for the speaker), and leaves the terminal as it found it on every
// way out.
#include <string>
#include <utility>
#include <vector>

#include "pc/machine.h"
#include "pc/terminal/course_folder.h"

namespace pc::terminal {

// The exit status for a command line that is wrong, as GNU programs have it.
inline constexpr int kUsageExit = 2;

struct ProgramInfo {
  std::string name;     // file name of the program, as another one starts it
  std::string title;    // one line for --help and --version
  std::string usage;    // the program's own arguments, for --help
  CourseFiles files = {};  // what marks a folder as holding the program's files; none: it uses none
  std::string dataFolderHelp = {};  // what --data does, for a program that uses no files itself
  // Options the program takes before the machine starts (its main() handles
  // them), for --help: the option as shown, and what it does.
  std::vector<std::pair<std::string, std::string>> ownOptions = {};
};

// The whole life of a program in a terminal: parses the common options
// (pc/common_options.h; a wrong one is named on standard error and ends the
// program with kUsageExit), chooses
// and readies the folder the program works in (course_folder.h), sets the
// terminal up, runs main on the machine, restores the terminal, prints what the program
// left for the console (a run-time error line), and starts the next program
// when one was asked for. Returns the exit code for main().
int Run(int argc, char** argv, const ProgramInfo& info, const ProgramMain& main);

}  // namespace pc::terminal
