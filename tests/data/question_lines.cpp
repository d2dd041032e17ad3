/*
 * Cuts a text into window lines, taking one line off the front per pass until nothing is left.
 */
#include "tests/data/question_lines.h"

namespace data_test {

std::optional<std::vector<std::string>> QuestionLines(std::string_view text) {
  constexpr char kBlank = ' ';
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::size_t cut = text.size();
    if (text.size() > kQuestionLineWidth) {
      cut = kQuestionLineWidth;
      if (text[kQuestionLineWidth] != kBlank) {
        const std::size_t lastBlank = text.substr(0, kQuestionLineWidth).rfind(kBlank);
        if (lastBlank == std::string_view::npos) return std::nullopt;
        cut = lastBlank + 1;  // the blank ends the line
      }
    }
    std::string_view rest = text.substr(cut);
    // For 40 letters, a blank and "bbb", cut is 41 and shown 40. cut is at least 1 here, so the
    // index is valid and each pass shortens the text.
    const std::size_t shown = text[cut - 1] == kBlank ? cut - 1 : cut;
    lines.emplace_back(text.substr(0, shown));
    if (!rest.empty() && rest.front() == kBlank) rest.remove_prefix(1);
    text = rest;
  }
  return lines;
}

}  // namespace data_test
