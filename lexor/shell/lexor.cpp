#include "lexor/shell/lexor.h"

#include "lexor/screen/display.h"
#include "lexor/screen/edit.h"
#include "lexor/shell/main_menu.h"
#include "lexor/shell/start_up.h"
#include "lexor/shell/video_mode.h"

namespace lexor {

int LexorMain(const std::vector<std::string>& args) {
  // The menu starts as the program's data holds it, also when one process
  // runs the program more than once.
  LessonMainMenu = InitialLessonMainMenu();
  LeaveGraphicsMode();
  DetectDisplay();
  InitCursor();
  StartUp(args);
  MainMenuLoop();
  // The cursor comes back through InitCursor's exit hook.
  return 0;
}

}  // namespace lexor
