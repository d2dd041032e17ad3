#include "praxo/praxo.h"

#include "praxo/failure.h"
#include "praxo/main_menu.h"
#include "praxo/start_up.h"
#include "praxo/state.h"

namespace praxo {

int PraxoMain(const std::vector<std::string>&) {
  ResetState();
  StartUp();
  EnterSpeedFactor();
  // Every failure of every step comes back here as a Failure; ErrorReturn
  // shows it and the menu follows.
  for (;;) {
    try {
      if (MainMenu() == MenuOutcome::ReturnToDos) return 0;
    } catch (const Failure& failure) {
      ErrorReturn(failure);
    }
  }
}

}  // namespace praxo
