/*
 * Holds the wording of the out-of-memory question and acts on the answer. After the message box
 * closes, LastChar decides: unless it is N, control goes back to the caller, which carries on with
 * the entries already loaded.
 */
#include "lexor/vocab/out_of_memory.h"

#include "lexor/screen/popup.h"
#include "lexor/screen/text.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/dos.h"

namespace lexor {

namespace {
constexpr TextAttr kWarningAttr = 79;  // white on red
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

void AskToContinueOutOfMemory() {
  MessageBox(0, 0, kWarningAttr, OutOfMemoryText, KeySet{'N', 'Y', 'n', 'y'});
  if (LastChar != kNo) return;
  // The store is released and the screen cleared first, so that the two lines below are still
  // readable as the program ends.
  FreeVocabularyAndClear();
  pc::dos::WriteConsole("OUT OF MEMORY!!\r\n");
  pc::dos::WriteConsole("Program Aborted.\r\n");
  pc::dos::Terminate(0);
}

}  // namespace lexor
