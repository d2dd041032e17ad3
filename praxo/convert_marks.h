#pragma once
// The mark notation for accented letters in a typed answer.
#include <string>

namespace praxo {

// Turns letter-and-mark pairs into the CP437 characters, in place: a' e' i'
// o' u' !' ?' give á é í ó ú ¡ ¿, u: gives ü, n~ gives ñ. Every mark after
// the first character is removed, also after a letter that takes no accent;
// the character that follows a removed mark is not looked at again.
void ConvertMarks(std::string& text);

}  // namespace praxo
