#pragma once
#include <string>
#include <vector>

namespace lexor {

// The lesson program: returns its exit code.
int LexorMain(const std::vector<std::string>& args);

// Every global of the program as it starts: the toolkit's
// (toolkit_state.h), the store's (vocabulary.h) and the lesson's
// (lesson_state.h). LexorMain calls it first.
void ResetState();

}  // namespace lexor
