#pragma once
// The progress view from the command line of praxo and lexor, outside the
// full-screen programs: `--progress` prints the view of the log in the
// folder the program would work in (--data DIR names it) to standard
// output; with `--ascii` in plain ASCII (so also when the output's locale
// is not UTF-8); `--progress --tsv` prints the log as it is.
#include <string>
#include <utility>
#include <vector>

#include "pc/terminal/course_folder.h"

namespace progress {

// Whether the arguments ask for the view (--progress, --tsv or --ascii).
bool AsksForProgress(int argc, const char* const* argv);

// The view's options for --help (pc/terminal/terminal.h ProgramInfo).
std::vector<std::pair<std::string, std::string>> ViewOptionsHelp();

// Prints what the arguments ask for; returns the exit code: 0, or 2 for
// arguments it does not take.
int ShowProgress(int argc, const char* const* argv, const std::string& program, const pc::terminal::CourseFiles& files);

}  // namespace progress
