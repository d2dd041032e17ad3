// Placeholder until the terminal check is written.
#include "pc/terminal/terminal.h"
int main(int argc, char** argv) {
  return pc::terminal::Run(argc, argv, {"termcheck", "termcheck", ""},
                           [](const std::vector<std::string>&) { return 0; });
}
