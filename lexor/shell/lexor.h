#pragma once
#include <string>
#include <vector>

namespace lexor {

// The lesson program: returns its exit code.
int LexorMain(const std::vector<std::string>& args);

}  // namespace lexor
