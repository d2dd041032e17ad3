#pragma once
// What the learner is told before the first item of a practice run, one
// short line each: that the accepted answers of ACCEPT.LST are not used, and
// why; and each item that can never be matched, because neither its answer
// text nor an answer accepted for it can be typed in the entry.
#include <string>
#include <string_view>
#include <vector>

#include "praxo/accept_list.h"

namespace praxo {

// Why no typed line, after ConvertMarks, can give a text.
enum class Untypable {
  No,
  // It needs more keys than the 255 characters the entry takes (each mark
  // after the first character takes a second key).
  TooLong,
  // It holds a character no key gives: a control character, or one the
  // screen cannot show (read as "?").
  Characters,
};
Untypable WhyUntypable(std::string_view text, bool hasUnshownCharacters = false);

// The notices for the run of PracticeItems.
std::vector<std::string> RunNotices(const AcceptList& accepted);

// Shows the notices where ErrorReturn shows its message and waits for
// Enter; shows nothing when there are none.
void ShowRunNotices(const std::vector<std::string>& notices);

}  // namespace praxo
