/*
 * Checks, cell by cell, how the question window of the knowledge test looks before and after an
 * answer is marked. The fixture draws the window once; each test then takes an entry by its
 * number, sets the place of its right answer by hand and calls the drawing functions directly, so
 * neither a random draw nor the keyboard takes part. MarkAnswer is run after DrawChoices, since it
 * works on top of the choices already on the screen.
 */
#include "lexor/test/question_screen.h"

#include <string>

#include "lexor/test/configure.h"
#include "lexor/test/test_state.h"
#include "tests/lexor/test/test_fixture.h"

namespace lexor {

namespace knowledge_test {
namespace {

constexpr std::uint8_t kBlinkingRight = 0xAF;
constexpr int kRightEdge = 79;  // the window's frame

// One question drawn straight onto the screen, its entries numbered in file order.
class QuestionScreen : public KnowledgeTestScreen {
 protected:
  void SetUp() override {
    MakeStore(20, 5);
    PoolSize = 25;
    TestQuestionCount = 25;
    Level(1);
    DrawTestHeader();
  }
  void Level(int level) {
    TestLevel = level;
    ChoiceCount = level == 1 ? kLevelOneChoices : kLevelTwoChoices;
  }
  VocabularyEntry& Question(int number, int correct) {
    VocabularyEntry& entry = Numbered(number);
    // DrawChoices draws a random place only for an entry whose place is still 0, so a place set
    // here keeps the layout fixed.
    entry.correctChoice = static_cast<std::uint8_t>(correct);
    return entry;
  }
};

TEST_F(QuestionScreen, WindowQuestionAndChoices) {
  VocabularyEntry& entry = Question(3, 2);
  DrawQuestion(entry, 3);
  DrawChoices(entry);
  ExpectText(4, 33, "\xC9");
  ExpectText(4, 49, " Spanish Test ");
  ExpectAttr(4, 49, 0x2F, 14);
  ExpectText(5, 34, "              Question #3 of 25              ");
  ExpectAttr(5, 34, 0x1F, 45);
  ExpectText(7, 35, "Question w3");
  ExpectAttr(7, 35, 0x2F, 11);
  // Place i shows entry 3 + 2i, which gives w5, w9 and w11 at places 1, 3 and 4; place 2 holds the
  // question's own w3 instead of w7.
  ExpectText(13, 35, "( ) w5");
  ExpectText(14, 35, "( ) w3");
  ExpectText(15, 35, "( ) w9");
  ExpectText(16, 35, "( ) w11");
  ExpectAttr(13, 35, 0x20, 6);
  ExpectText(17, 35, "      ");
  ExpectText(20, 33, "\xC7\xC4\xC4");
  ExpectText(20, 78, "\xC4\xB6");
  ExpectText(21, 43, "Score      ESC - Abort test");
  ExpectAttr(21, 43, 0x2F);
  ExpectAttr(21, 44, 0x20, 10);
  ExpectAttr(21, 54, 0x2F, 3);
}

TEST_F(QuestionScreen, ALongQuestionBreaksAtSpacesOverThreeLines) {
  VocabularyEntry& entry = Question(1, 1);
  // The 44th character is the d, so line one breaks at the space after the b's. Line two ends at
  // the space after the d, line three is cut at 43 e's, and the last 7 e's have no line left.
  entry.questionText = std::string(21, 'b') + " " + std::string(21, 'c') + "d " + std::string(50, 'e');
  DrawQuestion(entry, 1);
  ExpectText(7, 35, std::string(21, 'b') + " ");
  ExpectText(8, 35, std::string(21, 'c') + "d ");
  ExpectText(9, 35, std::string(43, 'e') + " ");
  ExpectText(10, 35, std::string(7, ' '), "the fourth line is never drawn");
}

TEST_F(QuestionScreen, LevelTwoEndsWithNoneOfTheAbove) {
  Level(2);
  VocabularyEntry& entry = Question(3, 1);
  DrawChoices(entry);
  ExpectText(13, 35, "( ) w3");
  ExpectText(17, 35, "( ) w13");
  ExpectText(18, 35, "( ) None of the above");
}

// Question 3 (the entry w3) marked at level I.
struct MarkCase {
  const char* name;
  int correct;  // the right answer's place
  int chosen;
  std::string verdict;
  std::uint8_t verdictAttr;
};
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class MarkingTest : public QuestionScreen, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkingTest, ShowsTheVerdictAndTheRightAnswerBlinking) {
  const MarkCase& c = GetParam();
  VocabularyEntry& entry = Question(3, c.correct);
  entry.chosenChoice = static_cast<std::uint8_t>(c.chosen);
  DrawChoices(entry);
  MarkAnswer(entry);
  // Both verdicts have an odd length, so the halves are equal in the 45 columns: 19 blanks a side
  // for CORRECT, 18 for INCORRECT.
  const std::string padding((45 - c.verdict.size()) / 2, ' ');
  ExpectText(11, 34, padding + c.verdict + padding);
  ExpectAttr(11, 34, c.verdictAttr, 45);
  ExpectText(12 + c.correct, 39, "w3");
  ExpectAttr(12 + c.correct, 39, kBlinkingRight, 2);
  // Place 1 is wrong in both cases, and in the second it is also the chosen one, so a wrong choice
  // must not blink either.
  ExpectAttr(13, 39, 0x20, 2, "the wrong answers do not blink");
}

INSTANTIATE_TEST_SUITE_P(Answers, MarkingTest,
                         ::testing::Values(MarkCase{"Right", 2, 2, "CORRECT", 0x1F},
                                           MarkCase{"Wrong", 4, 1, "INCORRECT", 0x4F}),
                         [](const ::testing::TestParamInfo<MarkCase>& param) { return std::string(param.param.name); });

TEST_F(QuestionScreen, NoneOfTheAboveRevealsTheEntryUnderTheChoices) {
  Level(2);
  VocabularyEntry& entry = Question(3, 6);
  entry.chosenChoice = 6;
  DrawChoices(entry);
  for (int row = 13; row <= 17; ++row) EXPECT_NE(Machine().Text(row, 39, 3), "w3 ") << "row " << row;
  MarkAnswer(entry);
  ExpectText(11, 34, std::string(19, ' ') + "CORRECT" + std::string(19, ' '));
  ExpectText(18, 39, "None of the above - ");
  ExpectAttr(18, 39, kBlinkingRight, 20);
  ExpectText(19, 39, "(w3)");
  ExpectAttr(19, 39, kBlinkingRight, 4);
}

TEST_F(QuestionScreen, LongForeignTextsStopAtTheWindowEdge) {
  Level(2);
  const std::string longText(50, 'x');
  Numbered(5).foreignText = longText;  // the wrong answer at place 1 of question 3
  VocabularyEntry& entry = Question(3, 6);
  entry.foreignText = std::string(39, 'y');
  DrawChoices(entry);
  // Columns 39 to 78 leave room for 40 characters before the frame.
  ExpectText(13, 39, std::string(40, 'x'));
  ExpectText(13, kRightEdge, "\xBA");
  MarkAnswer(entry);
  // Longer than 38 characters: the parentheses move two columns left.
  ExpectText(19, 37, "(" + std::string(39, 'y') + ")");
  ExpectText(19, kRightEdge, "\xBA");

  // Longer than the window: cut inside the parentheses, which stay whole.
  entry.foreignText = longText;
  MarkAnswer(entry);
  // 40 characters and two parentheses fill columns 37 to 78, the last one before the frame.
  ExpectText(19, 37, "(" + std::string(40, 'x') + ")");
  ExpectText(19, kRightEdge, "\xBA");
}

}  // namespace
}  // namespace knowledge_test

}  // namespace lexor
