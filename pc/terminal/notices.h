#pragma once
// The notices a program leaves for the user (pc/dos.h LeaveNotice), shown on
// standard error once the terminal is restored. A program that hands the
// terminal over to another passes its notices on, so that they are shown
// when the last program of the chain ends.
#include <string>
#include <vector>

namespace pc::terminal {

// The notices handed on by the program that started this one (taken out of
// the environment, so that they are shown once).
std::vector<std::string> TakeHandedOnNotices();

// Puts notices into the environment for the program started next.
void HandOnNotices(const std::vector<std::string>& notices);

// Prints each notice, once, as "program: notice" on standard error.
void PrintNotices(const std::string& program, const std::vector<std::string>& notices);

}  // namespace pc::terminal
