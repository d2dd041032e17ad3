#include "console/console.h"

namespace console {

void Start(const FunctionKeyTable& keys) {
  ClearScreen();
  AssignFunctionKeys(keys);  // also blanks row 25 when nothing is assigned
}

void Start() { Start(FunctionKeyTable{}); }

}  // namespace console
