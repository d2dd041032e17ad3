// The rules every English and Spanish text of the units keeps, so that the
// practice program can show it on one row and the learner can match it
// exactly by typing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "praxo/convert_marks.h"
#include "tests/data/shipped_data.h"

namespace data_test {
namespace {

constexpr std::size_t kLongestText = 78;  // one screen row
constexpr std::string_view kMarks = "':~";  // taken out of every entry after its first character
constexpr char kDoubleQuote = '"';
// Ç Ä Å É Æ Ö Ü Ñ: "Accented Upper Case Are NOT Used".
constexpr std::string_view kAccentedCapitals = "\x80\x8E\x8F\x90\x92\x99\x9A\xA5";
constexpr std::string_view kEndPunctuation = ".!?";
constexpr char kInvertedQuestion = '\xA8';     // ¿
constexpr char kInvertedExclamation = '\xAD';  // ¡
constexpr std::string_view kSmallSpanishLetters = "\xA0\x82\xA1\xA2\xA3\x81\xA4";  // á é í ó ú ü ñ

// The mark notation of the notes page, by character.
struct Notation {
  char character;
  std::string_view typed;
};
constexpr Notation kNotation[] = {
    {'\xA0', "a'"}, {'\x82', "e'"}, {'\xA1', "i'"}, {'\xA2', "o'"}, {'\xA3', "u'"},
    {'\x81', "u:"}, {'\xA4', "n~"}, {'\xAD', "!'"}, {'\xA8', "?'"},
};

// A rule for one text: what is wrong with it, or nothing.
struct TextRule {
  const char* name;
  std::string (*problem)(std::string_view text);
};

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
       return text.find_first_of(kAccentedCapitals) != std::string_view::npos ? std::string("an accented capital")
                                                                              : "";
     }},
};

char EndMark(std::string_view text) {
  return !text.empty() && kEndPunctuation.find(text.back()) != std::string_view::npos ? text.back() : '\0';
}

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
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || kSmallSpanishLetters.find(ch) != std::string_view::npos;
}

// Whether the first letter of a text is a capital; a text without letters counts as small.
bool BeginsWithCapital(std::string_view text) {
  for (const char ch : text) {
    if (IsLetter(ch)) return ch >= 'A' && ch <= 'Z';
  }
  return false;
}

// A rule for an item: what is wrong with the pair, or nothing.
struct ItemRule {
  const char* name;
  std::string (*problem)(std::string_view english, std::string_view spanish);
};

const ItemRule kItemRules[] = {
    {"SameEndPunctuation",
     [](std::string_view english, std::string_view spanish) {
       return EndMark(english) != EndMark(spanish) ? std::string("the texts end differently") : "";
     }},
    {"SpanishQuestionsAndExclamationsAreOpenedAndClosed",
     [](std::string_view, std::string_view spanish) {
       const bool paired = Paired(spanish, kInvertedQuestion, '?') && Paired(spanish, kInvertedExclamation, '!');
       return paired ? std::string() : test_support::Utf8("the Spanish text needs \xA8...? and \xAD...!");
     }},
    {"CapitalsMatch",
     [](std::string_view english, std::string_view spanish) {
       return BeginsWithCapital(english) != BeginsWithCapital(spanish) ? std::string("one text begins with a capital")
                                                                     : "";
     }},
};

void PrintTo(const TextRule& rule, std::ostream* out) { *out << rule.name; }
void PrintTo(const ItemRule& rule, std::ostream* out) { *out << rule.name; }

class UnitTextRule : public ShippedDataTest, public ::testing::WithParamInterface<TextRule> {};

TEST_P(UnitTextRule, HoldsForEveryText) {
  for (const UnitItem& item : AllUnitItems()) {
    for (const std::string& text : {item.english, item.spanish}) {
      const std::string problem = GetParam().problem(text);
      EXPECT_TRUE(problem.empty()) << Where(item) << ": " << problem << " in " << Shown(text);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Units, UnitTextRule, ::testing::ValuesIn(kTextRules),
                         NamedAfterCase());

class UnitItemRule : public ShippedDataTest, public ::testing::WithParamInterface<ItemRule> {};

TEST_P(UnitItemRule, HoldsForEveryItem) {
  for (const UnitItem& item : AllUnitItems()) {
    const std::string problem = GetParam().problem(item.english, item.spanish);
    EXPECT_TRUE(problem.empty()) << Where(item) << ": " << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Units, UnitItemRule, ::testing::ValuesIn(kItemRules),
                         NamedAfterCase());

// The answer as a learner types it with the marks of the notes page.
std::string WithMarks(std::string_view answer) {
  std::string typed;
  for (const char ch : answer) {
    const auto* notation = std::find_if(std::begin(kNotation), std::end(kNotation),
                                        [ch](const Notation& n) { return n.character == ch; });
    if (notation != std::end(kNotation)) {
      typed += notation->typed;
    } else {
      typed += ch;
    }
  }
  return typed;
}

// The answer as typed with the function keys: the characters themselves.
std::string WithFunctionKeys(std::string_view answer) { return std::string(answer); }

struct Direction {
  const char* name;
  bool reverse;
};
const Direction kDirections[] = {{"EnglishToSpanish", false}, {"SpanishToEnglish", true}};
void PrintTo(const Direction& direction, std::ostream* out) { *out << direction.name; }

class UnitAnswers : public ShippedDataTest, public ::testing::WithParamInterface<Direction> {};

TEST_P(UnitAnswers, MatchWhenTypedWithMarksOrFunctionKeys) {
  const struct {
    const char* how;
    std::string (*type)(std::string_view answer);
  } typings[] = {{"with marks", WithMarks}, {"with function keys", WithFunctionKeys}};
  for (int unit = 1; unit <= kUnitCount; ++unit) {
    int number = 0;
    for (const praxo::PracticeItem& item : ReadUnitItems(unit, GetParam().reverse)) {
      ++number;
      for (const auto& typing : typings) {
        std::string entry = typing.type(item.answerText);
        const std::string typed = entry;
        praxo::ConvertMarks(entry);
        EXPECT_TRUE(entry == item.answerText)
            << UnitFileName(unit) << " item " << number << " typed " << typing.how << " as " << Shown(typed)
            << " reads " << Shown(entry) << ", not " << Shown(item.answerText);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Units, UnitAnswers, ::testing::ValuesIn(kDirections),
                         NamedAfterCase());

}  // namespace
}  // namespace data_test
