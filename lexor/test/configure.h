#pragma once
#include "lexor/screen/popup.h"
#include "lexor/screen/text.h"

namespace lexor {

// Test level (1 or 2) and number of questions; start values set at start-up.
inline constexpr int kLevelOne = 1;  // four answer places
inline constexpr int kLevelTwo = 2;  // six, the last "None of the above"
extern int TestLevel;
extern int QuestionCount;

// The configuration box, its hint lines for the level field and the number
// field, and the box shown instead when there is nothing to test.
extern const MessageText TestConfigText;
extern const ColourLine LevelHelpLine;
extern const ColourLine CountHelpLine;
extern const MessageText NothingToTestText;

// The test configuration box. Ends with LastScan 1 when the learner left it
// with Esc (or there was nothing to test), 28 when the test is to start.
void ConfigureTest();

}  // namespace lexor
