#include <algorithm>
#include <string>
#include <vector>

#include "lexor/panel/random_numbers.h"
#include "lexor/test/answer_choices.h"
#include "lexor/test/configure.h"
#include "lexor/test/numbering.h"
#include "lexor/test/question_screen.h"
#include "lexor/test/test_state.h"
#include "tests/lexor/test/test_fixture.h"

namespace lexor {

namespace knowledge_test {
namespace {

struct PoolCase {
  const char* name;
  int words;
  int phrases;
};

class Numbering : public KnowledgeTestScreen, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(Numbering, GivesEveryEntryOneNumberAndResetsItsTestFields) {
  const PoolCase& c = GetParam();
  MakeStore(c.words, c.phrases);
  PoolSize = c.words + c.phrases;
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    for (int place = 0; place < StoreSize(); ++place) {
      EntryAt(place).correctChoice = 3;
      EntryAt(place).chosenChoice = 4;
    }
    SeedRandom(seed);
    NumberQuestions();
    std::vector<int> numbers;
    for (int place = 0; place < StoreSize(); ++place) {
      numbers.push_back(EntryAt(place).orderNumber);
      EXPECT_EQ(EntryAt(place).correctChoice, 0);
      EXPECT_EQ(EntryAt(place).chosenChoice, 1);
    }
    std::sort(numbers.begin(), numbers.end());
    std::vector<int> expected(static_cast<std::size_t>(StoreSize()));
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int>(i) + 1;
    EXPECT_EQ(numbers, expected) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Pools, Numbering,
                         ::testing::Values(PoolCase{"One", 1, 0}, PoolCase{"OnlyPhrases", 0, 4},
                                           PoolCase{"WordsAndPhrases", 12, 8}, PoolCase{"MoreThan127", 150, 50}),
                         [](const ::testing::TestParamInfo<PoolCase>& param) { return std::string(param.param.name); });

TEST_F(KnowledgeTestScreen, NumberingMixesTheOrder) {
  MakeStore(30, 10);
  PoolSize = 40;
  SeedRandom(7);
  NumberQuestions();
  int inFileOrder = 0;
  for (int place = 0; place < StoreSize(); ++place) inFileOrder += EntryAt(place).orderNumber == place + 1 ? 1 : 0;
  EXPECT_LT(inFileOrder, 10);
}

// The places of one question, with the entries numbered in file order (the
// entry numbered k is the k-th of w1..wN, p1..pM).
struct ChoiceCase {
  const char* name;
  int words;
  int phrases;
  int level;
  int question;
  int correct;
  std::vector<std::string> places;  // foreign texts; "" for no entry, "None" for "None of the above"
};

class AnswerPlaces : public KnowledgeTestScreen, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(AnswerPlaces, ShowDifferentExistingEntries) {
  const ChoiceCase& c = GetParam();
  MakeStore(c.words, c.phrases);
  PoolSize = c.words + c.phrases;
  TestLevel = c.level;
  ChoiceCount = c.level == 1 ? kLevelOneChoices : kLevelTwoChoices;
  VocabularyEntry& entry = Numbered(c.question);
  entry.correctChoice = static_cast<std::uint8_t>(c.correct);

  const ChoiceEntries shown = AnswerChoices(entry);
  std::vector<std::string> texts;
  for (int place = 1; place <= ChoiceCount; ++place) {
    const VocabularyEntry* answer = shown[static_cast<std::size_t>(place - 1)];
    texts.push_back(IsNoneOfTheAbovePlace(place) ? "None" : answer != nullptr ? answer->foreignText.str() : "");
  }
  EXPECT_EQ(texts, c.places);
}

INSTANTIATE_TEST_SUITE_P(
    Questions, AnswerPlaces,
    ::testing::Values(
        // Place i shows the entry numbered q + 2i.
        ChoiceCase{"LevelOne", 20, 5, 1, 3, 2, {"w5", "w3", "w9", "w11"}},
        // Above the number of words, the number of words is taken off.
        ChoiceCase{"FoldedBackByTheWords", 20, 5, 1, 18, 1, {"w18", "w2", "w4", "w6"}},
        ChoiceCase{"APhraseQuestion", 20, 5, 1, 23, 4, {"w5", "w7", "w9", "p3"}},
        ChoiceCase{"LevelTwo", 20, 5, 2, 3, 1, {"w3", "w7", "w9", "w11", "w13", "None"}},
        // The right answer at place 6: the entry's own text is not among the places.
        ChoiceCase{"NoneOfTheAboveIsRight", 20, 5, 2, 3, 6, {"w5", "w7", "w9", "w11", "w13", "None"}},
        // Small pools: when the rule gives the question's own entry, or one shown
        // already, the next entry in question order is taken.
        ChoiceCase{"RuleGivesTheOwnEntry", 4, 0, 1, 1, 4, {"w3", "w2", "w4", "w1"}},
        // A number that no entry holds: on round to the first entries.
        ChoiceCase{"RuleGivesNoEntry", 3, 1, 1, 4, 1, {"p1", "w1", "w2", "w3"}},
        ChoiceCase{"SixEntriesAtLevelTwo", 6, 0, 2, 2, 6, {"w4", "w6", "w3", "w5", "w1", "None"}},
        // Fewer entries than places: the places left over stay empty.
        ChoiceCase{"TwoEntries", 2, 0, 1, 1, 1, {"w1", "w2", "", ""}},
        ChoiceCase{"OneEntryAtLevelTwo", 1, 0, 2, 1, 6, {"", "", "", "", "", "None"}},
        ChoiceCase{"MoreThan127", 150, 50, 2, 190, 3, {"w42", "w44", "p40", "w48", "w50", "None"}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& param) { return std::string(param.param.name); });

TEST_F(KnowledgeTestScreen, ThePlacesOfAQuestionStayTheSame) {
  MakeStore(10, 3);
  PoolSize = 13;
  TestLevel = 2;
  ChoiceCount = kLevelTwoChoices;
  SeedRandom(3);
  NumberQuestions();
  VocabularyEntry& entry = Numbered(5);
  DrawChoices(entry);
  const int correct = entry.correctChoice;
  EXPECT_GE(correct, 1);
  EXPECT_LE(correct, kLevelTwoChoices);
  const ChoiceEntries first = AnswerChoices(entry);
  for (int again = 0; again < 3; ++again) {
    DrawChoices(entry);
    EXPECT_EQ(entry.correctChoice, correct);
    EXPECT_EQ(AnswerChoices(entry), first);
  }
}

}  // namespace
}  // namespace knowledge_test

}  // namespace lexor
