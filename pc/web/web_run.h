#pragma once
// The life of the page's programs: runs the program the page asks for on
// the emulated PC, follows a program's start of another one (as in DOS),
// tells the page how each ended, and waits for the next.
#include <map>
#include <string>

#include "pc/machine.h"

namespace pc::web {

// Programs by file name (lower case). Never returns while the page is open.
int Run(const std::map<std::string, ProgramMain>& programs);

}  // namespace pc::web
