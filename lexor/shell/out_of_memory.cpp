/*
 * Loads the vocabulary with a callback that asks the learner what to do when memory runs out.
 * Returning from the callback lets the program go on with what was loaded; the other way out ends
 * the process inside it, so LoadLessonVocabulary then never returns to StartUp.
 */
#include "lexor/shell/out_of_memory.h"

#include "lexor/screen/display.h"
#include "lexor/screen/popup.h"
#include "lexor/screen/text.h"
#include "lexor/screen/toolkit_state.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/dos.h"
#include "pc/screen_memory.h"

namespace lexor {

namespace {
constexpr TextAttr kWarningAttr = 79;        // white on red
constexpr TextAttr kClearedScreenAttr = 15;  // white on black
constexpr std::uint8_t kNo = 'N';
}  // namespace

const MessageText OutOfMemoryText{
    "            OOPS! OUT OF MEMORY!",
    " ",
    "There is not enough memory in your computer",
    "to load ALL of the language information",
    "included in this language file.",
    " ",
    "However, you may use all of the features of",
    "this program with the information that WAS",
    "loaded before the memory ran out.",
    " ",
    "Would you like to continue running this program?",
    " ",
    "               <Y>es or <N>o",
    " ",
};

void LoadLessonVocabulary() {
  LoadVocabulary(AskToContinueOutOfMemory);
}

void AskToContinueOutOfMemory() {
  MessageBox(0, 0, kWarningAttr, OutOfMemoryText, KeySet{'N', 'Y', 'n', 'y'});
  const bool goOn = LastChar != kNo;
  if (goOn) return;
  // Clears the screen before the two console lines are written, or the fill would wipe them.
  // LexorMain also adds FreeVocabulary as an exit hook, so it has to bear a second call.
  FreeVocabularyAndClear();
  pc::dos::WriteConsole("OUT OF MEMORY!!\r\n");
  pc::dos::WriteConsole("Program Aborted.\r\n");
  pc::dos::Terminate(0);
}

void FreeVocabularyAndClear() {
  FreeVocabulary();
  FillRect(1, 1, pc::kScreenRows, pc::kScreenColumns, kClearedScreenAttr, ' ');
}

}  // namespace lexor
