#pragma once
// The bytes that take this terminal out of full-screen mode: normal
// attributes, a visible cursor, the main screen. A crash writes them.
#include <string>

namespace pc::terminal {

// Needs the terminal set up (ncurses has read its terminfo entry).
std::string ResetSequence();

}  // namespace pc::terminal
