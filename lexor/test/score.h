#pragma once
// The score box and the completion box of the test.
#include "lexor/screen/popup.h"

namespace lexor {

// The score box is ScoreText, with the lesson's state: its lines 1, 4, 5
// and 7 are rebuilt by ShowScore at every showing.

// Shown once after the last answer of a test.
extern const MessageText TestCompletedText;

// Shows the score of the answered questions, in numbers and in percent, and
// waits for Space or Esc (left in LastChar and LastScan). With aborting the
// box asks to confirm the end of the test, else to go on with it.
void ShowScore(int answered, int correct, int incorrect, bool aborting);

}  // namespace lexor
