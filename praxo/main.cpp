#include "pc/terminal/terminal.h"
#include "praxo/praxo.h"
#include "progress/command/command.h"

int main(int argc, char** argv) {
  // A folder holds the practice files when it holds a set list of a set
  // number the program accepts.
  const pc::terminal::ProgramInfo info{"praxo",
                                       "PRAXO - Spanish vocabulary practice",
                                       "",
                                       {{{"set1.lst"}, {"set2.lst"}, {"set3.lst"}, {"set4.lst"}, {"set5.lst"}},
                                        "a set list, one of set1.lst to set5.lst"},
                                       "",
                                       progress::ViewOptionsHelp()};
  if (progress::AsksForProgress(argc, argv)) return progress::ShowProgress(argc, argv, info.name, info.files);
  return pc::terminal::Run(argc, argv, info, praxo::PraxoMain);
}
