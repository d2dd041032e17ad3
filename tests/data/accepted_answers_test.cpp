// ACCEPT.LST: the other answers the practice program takes beside an item's
// own. Each line pairs an answer text of the units with an answer as right
// as it, and every accepted text keeps the rules of the unit texts, so that
// a learner can type it and it reads like the answer it stands beside.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/data/shipped_data.h"
#include "tests/data/text_rules.h"
#include "tests/support/concat.h"

namespace data_test {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// á é í ó ú ü ñ ¿ ¡: no English text holds one.
constexpr std::string_view kSpanishCharacters = "\xA0\x82\xA1\xA2\xA3\x81\xA4\xA8\xAD";

class ShippedAcceptedAnswers : public ShippedDataTest {
 protected:
  // The English and the Spanish texts of every unit: the answers of the
  // reversed runs and of the others.
  std::set<std::string> EnglishTexts() { return UnitTexts(&UnitItem::english); }
  std::set<std::string> SpanishTexts() { return UnitTexts(&UnitItem::spanish); }

 private:
  std::set<std::string> UnitTexts(std::string UnitItem::*text) {
    std::set<std::string> texts;
    for (UnitItem& item : AllUnitItems()) texts.insert(std::move(item.*text));
    return texts;
  }
};

// One pair a line, both texts quoted: the file reads the same in the
// practice program and in an editor, and no unquoted comma splits a text.
TEST_F(ShippedAcceptedAnswers, ListsOnePairOfQuotedTextsALine) {
  std::string expected;
  for (const AcceptedAnswer& answer : AcceptedAnswers()) {
    expected += test_support::Concat("\"", answer.stored, "\",\"", answer.accepted, "\"", kLineEnd);
  }
  EXPECT_FALSE(expected.empty()) << kAcceptedAnswersFile << " lists nothing";
  EXPECT_TRUE(Bytes(kAcceptedAnswersFile) == expected) << kAcceptedAnswersFile << " is not laid out as pairs";
}

// A first text that is no answer of any unit is never looked up: the line
// is dead, most likely left behind when an item was rewritten.
TEST_F(ShippedAcceptedAnswers, EveryStoredTextIsAnAnswerOfAUnit) {
  const std::set<std::string> english = EnglishTexts();
  const std::set<std::string> spanish = SpanishTexts();
  for (const AcceptedAnswer& answer : AcceptedAnswers()) {
    EXPECT_TRUE(english.contains(answer.stored) || spanish.contains(answer.stored))
        << Where(answer) << ": the first text is no English or Spanish text of a unit";
  }
}

TEST_F(ShippedAcceptedAnswers, NoTextIsAcceptedForItselfOrTwiceForOneAnswer) {
  std::map<std::string, std::map<std::string, int>> firstLine;  // stored text, accepted text: line
  for (const AcceptedAnswer& answer : AcceptedAnswers()) {
    EXPECT_NE(answer.accepted, answer.stored) << Where(answer) << ": accepted for itself";
    const auto [seen, isNew] = firstLine[answer.stored].try_emplace(answer.accepted, answer.line);
    EXPECT_TRUE(isNew) << Where(answer) << ": already accepted on line " << seen->second;
  }
}

class AcceptedTextRule : public ShippedDataTest, public ::testing::WithParamInterface<TextRule> {};

TEST_P(AcceptedTextRule, HoldsForEveryAcceptedText) {
  for (const AcceptedAnswer& answer : AcceptedAnswers()) {
    const std::string problem = GetParam().problem(answer.accepted);
    EXPECT_TRUE(problem.empty()) << Where(answer) << ": " << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Accepted, AcceptedTextRule, ::testing::ValuesIn(TextRules()), NamedAfterCase());

// The learner copies the prompt's capital and end punctuation, so an
// accepted text begins and ends as the answer it stands beside.
TEST_F(ShippedAcceptedAnswers, AcceptedTextsBeginAndEndAsTheirStoredText) {
  for (const AcceptedAnswer& answer : AcceptedAnswers()) {
    EXPECT_EQ(EndMark(answer.accepted), EndMark(answer.stored)) << Where(answer) << ": another end punctuation";
    EXPECT_EQ(BeginsWithCapital(answer.accepted), BeginsWithCapital(answer.stored))
        << Where(answer) << ": a capital where the answer has none, or none where it has one";
  }
}

// An accepted text is in the language of its stored text: Spanish texts
// open and close their questions and exclamations, English texts hold no
// Spanish character (a pair written the wrong way round would).
TEST_F(ShippedAcceptedAnswers, AcceptedTextsAreInTheLanguageOfTheirStoredText) {
  const std::set<std::string> spanish = SpanishTexts();
  for (const AcceptedAnswer& answer : AcceptedAnswers()) {
    if (spanish.contains(answer.stored)) {
      EXPECT_TRUE(SpanishMarksPaired(answer.accepted))
          << Where(answer) << ": " << test_support::Utf8("needs \xA8...? and \xAD...!");
    } else {
      EXPECT_EQ(answer.accepted.find_first_of(kSpanishCharacters), std::string::npos)
          << Where(answer) << ": a Spanish character in an English answer";
    }
  }
}

}  // namespace
}  // namespace data_test
