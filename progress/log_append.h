#pragma once
// What the programs call once a run has finished: its line is added to the
// progress log in the current folder (pc/dos.h AppendLine), stamped with the
// machine's date and time. A log that cannot be written never stops the
// program: the line is dropped and the learner is told once, after the
// program's screens (pc/dos.h LeaveNotice).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace progress {

// A PRAXO practice run: the unit number as typed, its direction, how many
// items it asked, how many were right and the answer texts of those that
// were not (CP437, as the program holds them).
void LogPracticeRun(std::string_view unitEntry, bool reversed, std::size_t questions, int score,
                    const std::vector<std::string>& missedCp437);

// A LEXOR test answered to its last question (at level 1 or 2). The test
// asks from both sections of the vocabulary, the words and the phrases.
void LogTestRun(int level, int questions, int score);

}  // namespace progress
