#pragma once
// Loading the vocabulary at start-up, with the question the program asks
// when the heap cannot hold another entry.
#include "lexor/screen/popup.h"

namespace lexor {

// The box shown when the heap cannot hold another entry.
extern const MessageText OutOfMemoryText;

// LoadVocabulary, asking AskToContinueOutOfMemory as soon as the heap is
// spent.
void LoadLessonVocabulary();

// Shows OutOfMemoryText and waits for Y, N or Esc. Returns when the learner
// goes on with the entries loaded so far (Y or Esc); after N it releases the
// store, clears the screen, writes "OUT OF MEMORY!!" and "Program Aborted."
// on the console and ends the program with exit code 0.
void AskToContinueOutOfMemory();

// FreeVocabulary, then the screen cleared to white on black.
void FreeVocabularyAndClear();

}  // namespace lexor
