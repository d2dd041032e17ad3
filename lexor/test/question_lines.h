#pragma once
// How a question text is laid out in the question area of the test window.
#include <string_view>
#include <vector>

namespace lexor {

// Characters on one line of the question area (columns 35 to 77).
inline constexpr int kQuestionLineWidth = 43;
// Lines of the question area (rows 7 to 9; the separator follows on row 10).
inline constexpr int kQuestionLineCount = 3;

// Breaks a question text into at most kQuestionLineCount lines of at most
// kQuestionLineWidth characters. A line breaks at the last space that keeps
// it within the width, and that one space is dropped; a stretch without any
// space is cut at the full width. Text beyond the last line is not shown.
std::vector<std::string_view> QuestionLines(std::string_view text);

}  // namespace lexor
