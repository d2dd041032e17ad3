#include "lexor/shell/lexor.h"

#include "lexor/panel/lesson_state.h"
#include "lexor/screen/display.h"
#include "lexor/screen/edit.h"
#include "lexor/screen/toolkit_state.h"
#include "lexor/shell/main_menu.h"
#include "lexor/shell/start_up.h"
#include "lexor/shell/video_mode.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/dos.h"

namespace lexor {

void ResetState() {
  ResetToolkitState();
  ResetStore();
  ResetLessonState();
}

int LexorMain(const std::vector<std::string>& args) {
  // A second run in the same process (a web page starts the program again)
  // begins as the first one did.
  ResetState();
  // The store goes on every way out: the confirmed exit, the out-of-memory
  // abort, a run-time error, the end of the front end.
  pc::dos::AddExitHook(FreeVocabulary);
  LeaveGraphicsMode();
  DetectDisplay();
  InitCursor();
  StartUp(args);
  MainMenuLoop();
  // The cursor comes back through InitCursor's exit hook.
  return 0;
}

}  // namespace lexor
