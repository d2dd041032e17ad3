#pragma once
// The rules every text the learner may have to type keeps, so that the
// practice program shows it on one row and a learner can match it exactly:
// the texts of the units and the answers ACCEPT.LST lists beside them.
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace data_test {

// A rule for one text: what is wrong with it, or nothing.
struct TextRule {
  const char* name;
  std::string (*problem)(std::string_view text);
};
void PrintTo(const TextRule& rule, std::ostream* out);

// Not empty, one screen row, no mark the entry loses, no double quote, no
// accented capital.
std::span<const TextRule> TextRules();

// The end punctuation of a text (. ! ?), or '\0' when it has none.
char EndMark(std::string_view text);
// Whether the first letter of a text is a capital; a text without letters
// counts as small.
bool BeginsWithCapital(std::string_view text);
// Whether a Spanish text opens each question and exclamation it closes
// (¿...? and ¡...!) and closes each it opens.
bool SpanishMarksPaired(std::string_view text);

}  // namespace data_test
