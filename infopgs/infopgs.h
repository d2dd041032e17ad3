#pragma once
#include <string>
#include <vector>

// The information program: returns its exit code.
int InfopgsMain(const std::vector<std::string>& args);
