#pragma once
// From the menu's practice item to the practice run: the set choice with the
// notes page, the set list, the unit choice and the direction.

#include <string>

namespace praxo {

// Ends when the learner escapes or the practice run has ended; failures are
// thrown as Failure (praxo/failure.h).
void ChooseSet();

// Whether an entry is the escape word: exactly "ESC" or "esc".
bool IsEscape(const std::string& entry);

}  // namespace praxo
