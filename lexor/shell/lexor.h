#pragma once
#include <string>
#include <vector>

// The lesson program: returns its exit code.
int LexorMain(const std::vector<std::string>& args);
