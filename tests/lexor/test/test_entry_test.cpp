// The test from the main menu of LEXOR: configuration, test and back.
#include "lexor/test/configure.h"
#include "pc/keyboard.h"
#include "tests/lexor/shell/lexor_test.h"

namespace lexor {

namespace {

namespace scan = pc::scan;
using lexor_test::LexorTest;

constexpr int kTestItem = 2;

class TestEntry : public LexorTest {
 protected:
  // Called before each run, because the keys form a script for the coming RunLexor: one Down
  // brings the highlight to item 2 and Enter opens it.
  void OpenTheTest() {
    PressLater(scan::Down);
    PressLater(scan::Enter);
  }
  void ExpectTheMenuBack() {
    EXPECT_EQ(HighlightedItem(), kTestItem) << ScreenDump();
    ExpectText(25, 9, "Use \x18\x19 to move the highlight up and down.");
    // The panel is gone: its columns show the background as it was saved.
    ExpectText(10, 60, "\xB1");
  }
};

TEST_F(TestEntry, ConfigurationThenTestThenBackToTheMenu) {
  OpenTheTest();
  PressLater(scan::Right);
  PressLater(scan::Enter);
  // The script runs out while the first question waits for a key, so the run ends there and leaves
  // the question on the screen for the checks.
  EXPECT_EQ(RunLexor({"NT"}).exitCode, pc::headless::HeadlessMachine::kScriptEnded);
  ExpectText(4, 49, " Spanish Test ");
  ExpectText(5, 34, "              Question #1 of 5               ");
  ExpectText(18, 35, "( ) None of the above");

  OpenTheTest();
  PressLater(scan::Enter);
  PressLater(scan::Esc);
  // Esc brings up the score box, which discards keys typed ahead, so the space that closes it has
  // to come later.
  TypeLater(" ");
  EXPECT_EQ(RunLexor({"NT"}).exitCode, pc::headless::HeadlessMachine::kScriptEnded);
  ExpectTheMenuBack();
  EXPECT_EQ(TestLevel, 1);
  EXPECT_EQ(QuestionCount, 5);
}

TEST_F(TestEntry, EscInTheConfigurationStartsNoTest) {
  OpenTheTest();
  PressLater(scan::Down);
  TypeLater("2");
  PressLater(scan::Up);
  PressLater(scan::Esc);
  EXPECT_EQ(RunLexor({"NT"}).exitCode, pc::headless::HeadlessMachine::kScriptEnded);
  ExpectTheMenuBack();
  // The 2 typed before Esc is kept, although no test started.
  EXPECT_EQ(QuestionCount, 2);
}

TEST_F(TestEntry, AnEmptyVocabularyHasNothingToTest) {
  WriteVocabulary(0, 0);
  OpenTheTest();
  EXPECT_EQ(RunLexor({"NT"}).exitCode, pc::headless::HeadlessMachine::kScriptEnded);
  EXPECT_TRUE(BoxShows("There are no words or phrases to test.")) << ScreenDump();

  // The second run repeats the keys and adds a space that closes the box, to see the menu return.
  OpenTheTest();
  TypeLater(" ");
  EXPECT_EQ(RunLexor({"NT"}).exitCode, pc::headless::HeadlessMachine::kScriptEnded);
  ExpectTheMenuBack();
}

}  // namespace

}  // namespace lexor
