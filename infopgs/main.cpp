/*
 * Hands the command line, the program's descriptive strings and InfopgsMain to the terminal
 * runner, and returns whatever the runner returns.
 */
#include "infopgs/infopgs.h"
#include "pc/terminal/terminal.h"

int main(int argc, char** argv) {
  return pc::terminal::Run(argc, argv,
                           {"infopgs",
                            "INFOPGS - information and order form",
                            "",
                            {},
                            "passed on to praxo, which then works in the folder DIR"},
                           infopgs::InfopgsMain);
}
