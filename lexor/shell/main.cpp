/*
 * Chooses what a start of the program does: a command line that asks for progress goes to
 * ShowProgress, and any other goes to the terminal's Run with LexorMain as the program to run.
 * Both take the file list from one ProgramInfo.
 */
#include "lexor/shell/lexor.h"
#include "pc/terminal/terminal.h"
#include "progress/command/command.h"

int main(int argc, char** argv) {
  const pc::terminal::ProgramInfo info{"lexor",
                                       "LEXOR - Spanish vocabulary lesson",
                                       "[NT]  skip the title screen",
                                       {{{"LEXOR.SCN"}, {"Spanish.src", "Spanish.phr", "Spanish.eng"}},
                                        "LEXOR.SCN, or all three of Spanish.src, Spanish.phr and Spanish.eng"},
                                       "",
                                       progress::ViewOptionsHelp()};
  if (progress::AsksForProgress(argc, argv)) return progress::ShowProgress(argc, argv, info.name, info.files);
  return pc::terminal::Run(argc, argv, info, lexor::LexorMain);
}
