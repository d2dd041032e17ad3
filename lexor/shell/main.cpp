#include "lexor/shell/lexor.h"
#include "pc/terminal/terminal.h"

int main(int argc, char** argv) {
  return pc::terminal::Run(argc, argv,
                           {"lexor",
                            "LEXOR - Spanish vocabulary lesson",
                            "[NT]  skip the title screen",
                            {{{"LEXOR.SCN"}, {"Spanish.src", "Spanish.phr", "Spanish.eng"}},
                             "LEXOR.SCN, or all three of Spanish.src, Spanish.phr and Spanish.eng"}},
                           lexor::LexorMain);
}
