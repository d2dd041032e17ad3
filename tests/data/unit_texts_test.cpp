// The rules every English and Spanish text of the units keeps (text_rules.h),
// the rules the two texts of an item keep together, and every answer typed
// as the notes page says matches.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "praxo/convert_marks.h"
#include "tests/data/shipped_data.h"
#include "tests/data/text_rules.h"

namespace data_test {
namespace {

// The mark notation of the notes page, by character.
struct Notation {
  char character;
  std::string_view typed;
};
// Each character stands here once, and its mark is typed after the base character. A character not
// listed is typed as it is, so closing ? and ! need no entry.
constexpr Notation kNotation[] = {
    {'\xA0', "a'"}, {'\x82', "e'"}, {'\xA1', "i'"}, {'\xA2', "o'"}, {'\xA3', "u'"},
    {'\x81', "u:"}, {'\xA4', "n~"}, {'\xAD', "!'"}, {'\xA8', "?'"},
};

// A rule for an item: what is wrong with the pair, or nothing.
struct ItemRule {
  const char* name;
  std::string (*problem)(std::string_view english, std::string_view spanish);
};

// Each problem function returns an empty string when the pair keeps the rule; any other result is
// the failure message.
const ItemRule kItemRules[] = {
    {"SameEndPunctuation",
     [](std::string_view english, std::string_view spanish) {
       // EndMark gives '\0' for a text without end punctuation, so two such texts agree, while
       // "Yes" beside "Bien." is reported ('\0' against '.').
       return EndMark(english) != EndMark(spanish) ? std::string("the texts end differently") : "";
     }},
    {"SpanishQuestionsAndExclamationsAreOpenedAndClosed",
     [](std::string_view, std::string_view spanish) {
       // The English text is left unnamed because the rule is about Spanish marks alone. The
       // message is written with CP437 bytes, so it goes through Utf8 to be readable.
       return SpanishMarksPaired(spanish) ? std::string()
                                          : test_support::Utf8("the Spanish text needs \xA8...? and \xAD...!");
     }},
    {"CapitalsMatch",
     [](std::string_view english, std::string_view spanish) {
       // The first letter decides, not the first character: "¡Hola!" is judged by its H. A text
       // without letters counts as small, so "10" beside "Diez" is reported.
       return BeginsWithCapital(english) != BeginsWithCapital(spanish) ? std::string("one text begins with a capital")
                                                                     : "";
     }},
};

void PrintTo(const ItemRule& rule, std::ostream* out) { *out << rule.name; }

class UnitTextRule : public ShippedDataTest, public ::testing::WithParamInterface<TextRule> {};

// One test runs per rule, over both texts of each item. EXPECT does not stop the loop, so a single
// run lists every text that breaks the rule.
TEST_P(UnitTextRule, HoldsForEveryText) {
  for (const UnitItem& item : AllUnitItems()) {
    for (const std::string& text : {item.english, item.spanish}) {
      const std::string problem = GetParam().problem(text);
      EXPECT_TRUE(problem.empty()) << Where(item) << ": " << problem << " in " << Shown(text);
    }
  }
}

// NamedAfterCase puts the rule's name at the end of the test name, as in
// Units/UnitTextRule.HoldsForEveryText/HasText. The names must therefore be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Units, UnitTextRule, ::testing::ValuesIn(TextRules()),
                         NamedAfterCase());

class UnitItemRule : public ShippedDataTest, public ::testing::WithParamInterface<ItemRule> {};

// Works like UnitTextRule, but passes both texts at once, English first, since these rules compare
// them.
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
  // Builds the entry character by character: "¡Hola!" becomes "!'Hola!", and "mañana" becomes
  // "man~ana". Only the opening mark changes in the first, as the closing ! is not in the table.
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

// The direction decides which text of an item is the answer: Spanish when reverse is false,
// English when it is true.
struct Direction {
  const char* name;
  bool reverse;
};
const Direction kDirections[] = {{"EnglishToSpanish", false}, {"SpanishToEnglish", true}};
void PrintTo(const Direction& direction, std::ostream* out) { *out << direction.name; }

class UnitAnswers : public ShippedDataTest, public ::testing::WithParamInterface<Direction> {};

// Types each answer in both ways, runs it through ConvertMarks and expects the stored answer back
// byte for byte. The marks must turn into their characters, and an answer already made of the
// characters must come through unchanged.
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
        // ConvertMarks changes the entry in place, so the text as typed is kept for the failure
        // message.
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
