#pragma once
#include <string>
#include <vector>

// The practice program: returns its exit code.
int PraxoMain(const std::vector<std::string>& args);
