#pragma once
// The line console of the practice and information programs: a plain
// scrolling text screen in rows 1-24 with the function-key row in row 25
// (or in all 25 rows when no key is assigned), and entries typed after a
// prompt.
//
//   console/screen.h         print, print a line, print a number, clear, move the cursor
//   console/entry.h          text entry, number entry, line entry
//   console/function_keys.h  the keys F1-F10 and what they type
//   console/number.h         number value of a text, the printed form of a number
#include "console/entry.h"
#include "console/function_keys.h"
#include "console/number.h"
#include "console/screen.h"

namespace console {

// Begins the console at program start: blanks the whole screen, puts the
// cursor at row 1, column 1, and assigns the function keys (row 25 shows
// them; with none assigned there is no key row and the text takes row 25).
void Start(const FunctionKeyTable& keys);
// The same with no key assigned. (An overload, not a default argument:
// Clang 14 with libc++ emits no string constructor for a default argument
// that is an array of strings.)
void Start();

}  // namespace console
