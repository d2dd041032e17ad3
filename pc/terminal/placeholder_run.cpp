#include <cstdio>

#include "pc/terminal/terminal.h"

// Stands in until the terminal front end is built.
int pc::terminal::Run(int, char**, const ProgramInfo& info, const ProgramMain&) {
  std::fprintf(stderr, "%s: the terminal front end is not built yet\n", info.name.c_str());
  return 1;
}
