#pragma once
#include "lexor/screen/popup.h"
#include "lexor/screen/text.h"

namespace lexor {

// The configuration box, its hint lines for the level field and the number
// field, and the box shown instead when there is nothing to test.
extern const MessageText TestConfigText;
extern const ColourLine LevelHelpLine;
extern const ColourLine CountHelpLine;
extern const MessageText kNothingToTestText;

// The test configuration box; TestLevel and QuestionCount (lesson_state.h)
// hold what the learner set. Ends with LastScan 1 when the learner left it
// with Esc (or there was nothing to test), 28 when the test is to start.
void ConfigureTest();

}  // namespace lexor
