#pragma once
// Entries on the line console: a line typed by the user and ended with Enter.
//
// While a line is typed: printable keys and typed accented letters (CP437)
// go in at the cursor, an assigned function key types its text
// (console/function_keys.h), Backspace removes the character before the
// cursor and Del the one under it, Left, Right, Home and End move in the
// line. A line longer than the row goes on in the next row. At most
// kMaxEntryLength characters are taken; further keys are ignored. After
// Enter the cursor stands at column 1 of the row below the line.
#include <cstddef>
#include <string>
#include <string_view>

namespace console {

inline constexpr std::size_t kMaxEntryLength = 255;

// The two forms of a prompted entry. A program reads most prompts in one
// form and a few in the other; the question form asks with a question mark.
enum class EntryForm {
  Plain,     // the prompt exactly as given
  Question,  // the prompt followed by "? "
};
inline constexpr std::string_view kQuestionMark = "? ";

// Shown on its own row when a number entry is not a number; the prompt is
// then asked again on the next row.
inline constexpr std::string_view kNotANumber = "Please Enter a Number";

// Prints the prompt and reads a line; returns it with the blanks at both
// ends dropped (Enter alone gives an empty text).
std::string TextEntry(std::string_view prompt, EntryForm form = EntryForm::Plain);

// As TextEntry, but the line must be a number (console/number.h,
// ParseNumber); Enter alone gives 0. Anything else is refused and asked again.
double NumberEntry(std::string_view prompt, EntryForm form = EntryForm::Plain);

// Reads a line at the cursor without a prompt and returns it exactly as
// typed, blanks and commas kept.
std::string LineEntry();

}  // namespace console
