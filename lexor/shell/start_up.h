#pragma once
// LEXOR's start-up: defaults, title, vocabulary, background.
#include <string>
#include <vector>

#include "lexor/screen/short_string.h"

namespace lexor {

// The first command-line argument, upper-cased (a to z only) and cut to 13
// characters; empty without arguments.
ShortString<13> StartUpArgument(const std::vector<std::string>& args);
// Whether the argument asks to skip the title and its key wait: it holds
// "NT" anywhere (/NT, nt, print ...).
bool SkipsTitle(const ShortString<13>& argument);

// Clears the screen, sets the defaults, shows the title (unless "NT"),
// seeds the random numbers, loads the vocabulary, waits for a key (unless
// "NT"), draws the background and saves it into BackgroundImage, and sets
// the test's and the browser's start values from the vocabulary.
void StartUp(const std::vector<std::string>& args);

}  // namespace lexor
