#pragma once
#include <string>
#include <vector>

namespace praxo {

// The practice program: returns its exit code.
int PraxoMain(const std::vector<std::string>& args);

}  // namespace praxo
