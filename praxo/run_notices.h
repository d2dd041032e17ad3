#pragma once
// What the learner is told before the first item of a practice run, one
// short line each: that the accepted answers of ACCEPT.LST are not used, and
// why.
#include <string>
#include <vector>

#include "praxo/accept_list.h"

namespace praxo {

// The notices for the run of PracticeItems.
std::vector<std::string> RunNotices(const AcceptList& accepted);

// Shows the notices where ErrorReturn shows its message and waits for
// Enter; shows nothing when there are none.
void ShowRunNotices(const std::vector<std::string>& notices);

}  // namespace praxo
