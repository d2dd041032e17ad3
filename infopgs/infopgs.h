#pragma once
#include <string>
#include <vector>

namespace infopgs {

// The information program: returns its exit code.
int InfopgsMain(const std::vector<std::string>& args);

}  // namespace infopgs
