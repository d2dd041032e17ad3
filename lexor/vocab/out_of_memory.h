#pragma once

namespace lexor {

// The question the loader asks when the heap cannot hold another entry.

// Shows OutOfMemoryText and waits for Y, N or Esc. Returns when the learner
// goes on with the entries loaded so far (Y or Esc); after N it releases the
// store, clears the screen, writes "OUT OF MEMORY!!" and "Program Aborted."
// on the console and ends the program with exit code 0.
void AskToContinueOutOfMemory();

}  // namespace lexor
