#include "lexor/shell/lexor.h"
#include "pc/terminal/terminal.h"

int main(int argc, char** argv) {
  return pc::terminal::Run(argc, argv,
                           {"lexor", "LEXOR - Spanish vocabulary lesson", "[NT]  skip the title screen"},
                           lexor::LexorMain);
}
