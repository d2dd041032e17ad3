/*
 * Peels one line at a time off the front of the text; the results are views into the caller's
 * characters, which must outlive them.
 */
#include "lexor/test/question_lines.h"

#include <cstddef>

namespace lexor {

std::vector<std::string_view> QuestionLines(std::string_view text) {
  constexpr std::size_t kWidth = kQuestionLineWidth;
  std::vector<std::string_view> lines;
  while (!text.empty() && lines.size() < static_cast<std::size_t>(kQuestionLineCount)) {
    std::size_t cut = text.size();
    if (text.size() > kWidth) {
      cut = kWidth;
      // A space at index 43 lets the line keep all 43 characters; otherwise a last space at index
      // 40 gives cut 41 and a 40-character line.
      if (text[kWidth] != ' ') {
        const std::size_t space = text.substr(0, kWidth).rfind(' ');
        // Without a space to break at, the line is cut at the full width.
        if (space != std::string_view::npos) cut = space + 1;
      }
    }
    std::string_view line = text.substr(0, cut);
    std::string_view rest = text.substr(cut);
    if (line.back() == ' ') line.remove_suffix(1);
    if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    lines.push_back(line);
    text = rest;
  }
  return lines;
}

}  // namespace lexor
