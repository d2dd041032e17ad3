#include "praxo/praxo.h"
#include "pc/terminal/terminal.h"

int main(int argc, char** argv) {
  return pc::terminal::Run(argc, argv, {"praxo", "PRAXO - Spanish vocabulary practice", ""}, praxo::PraxoMain);
}
