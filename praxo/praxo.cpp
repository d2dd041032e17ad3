#include "praxo/praxo.h"

#include "praxo/failure.h"
#include "praxo/main_menu.h"
#include "praxo/start_up.h"
#include "praxo/state.h"

int PraxoMain(const std::vector<std::string>&) {
  praxo::ResetState();
  praxo::StartUp();
  praxo::EnterSpeedFactor();
  // Every failure of every step comes back here as a Failure; ErrorReturn
  // shows it and the menu follows.
  for (;;) {
    try {
      if (praxo::MainMenu() == praxo::MenuOutcome::ReturnToDos) return 0;
    } catch (const praxo::Failure& failure) {
      praxo::ErrorReturn(failure);
    }
  }
}
