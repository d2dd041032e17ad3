#include "tests/data/text_rules.h"

namespace data_test {
namespace {

constexpr std::size_t kLongestText = 78;    // one screen row
constexpr std::string_view kMarks = "':~";  // taken out of every entry after its first character
constexpr char kDoubleQuote = '"';
// Ç Ä Å É Æ Ö Ü Ñ: "Accented Upper Case Are NOT Used".
constexpr std::string_view kAccentedCapitals = "\x80\x8E\x8F\x90\x92\x99\x9A\xA5";
constexpr std::string_view kEndPunctuation = ".!?";
constexpr char kInvertedQuestion = '\xA8';                                         // ¿
constexpr char kInvertedExclamation = '\xAD';                                      // ¡
constexpr std::string_view kSmallSpanishLetters = "\xA0\x82\xA1\xA2\xA3\x81\xA4";  // á é í ó ú ü ñ

const TextRule kTextRules[] = {
    {"HasText", [](std::string_view text) { return text.empty() ? std::string("empty") : ""; }},
    {"FitsOneScreenRow",
     [](std::string_view text) {
       return text.size() > kLongestText ? std::to_string(text.size()) + " characters" : "";
     }},
    {"NoMarkAfterTheFirstCharacter",
     [](std::string_view text) {
       return text.find_first_of(kMarks, 1) != std::string_view::npos ? std::string("a mark the entry loses") : "";
     }},
    {"NoDoubleQuote",
     [](std::string_view text) {
       return text.find(kDoubleQuote) != std::string_view::npos ? std::string("a double quote") : "";
     }},
    {"NoAccentedCapital",
     [](std::string_view text) {
       return text.find_first_of(kAccentedCapitals) != std::string_view::npos ? std::string("an accented capital") : "";
     }},
};

// Whether each opening mark is closed after it and each closing mark opened
// before it.
bool Paired(std::string_view text, char opening, char closing) {
  int open = 0;
  for (const char ch : text) {
    if (ch == opening) ++open;
    if (ch == closing && --open < 0) return false;
  }
  return open == 0;
}

bool IsLetter(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
         kSmallSpanishLetters.find(ch) != std::string_view::npos;
}

}  // namespace

void PrintTo(const TextRule& rule, std::ostream* out) { *out << rule.name; }

std::span<const TextRule> TextRules() { return kTextRules; }

char EndMark(std::string_view text) {
  return !text.empty() && kEndPunctuation.find(text.back()) != std::string_view::npos ? text.back() : '\0';
}

bool BeginsWithCapital(std::string_view text) {
  for (const char ch : text) {
    if (IsLetter(ch)) return ch >= 'A' && ch <= 'Z';
  }
  return false;
}

bool SpanishMarksPaired(std::string_view text) {
  return Paired(text, kInvertedQuestion, '?') && Paired(text, kInvertedExclamation, '!');
}

}  // namespace data_test
