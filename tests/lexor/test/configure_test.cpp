/*
 * Drives the test configuration box with scripted keys and checks what it shows, the key it ends
 * with and the values it leaves in TestLevel and QuestionCount. The keys are queued first;
 * Configure then opens the box and lets it use them up, and a script that runs out leaves the box
 * on the screen to be examined. Some cases therefore play the same keys twice, once to look at the
 * open box and once with a last key that closes it. Level and count are reset before each test,
 * but carry over between two openings within one.
 */
#include "lexor/test/configure.h"

#include <ostream>
#include <string>

#include "lexor/screen/edit.h"
#include "lexor/screen/text.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/keyboard.h"
#include "tests/lexor/test/test_fixture.h"

namespace lexor {

namespace knowledge_test {
namespace {

namespace scan = pc::scan;

// The box: rows 7 to 17, columns 33 to 76; the level marks on row 10, the number on row 12.
constexpr int kLevelRow = 10;
constexpr int kLevelOneColumn = 47;
constexpr int kLevelTwoColumn = 60;
constexpr int kNumberRow = 12;
constexpr int kNumberColumn = 60;
constexpr char kMark[] = "\xFB";
// The level mark is bright white while the level has the focus and changes to the idle colour when
// the focus goes to the number.
constexpr std::uint8_t kFocusMarkAttr = 0x3F;
constexpr std::uint8_t kIdleMarkAttr = 0x36;

constexpr int kWords = 15;
constexpr int kPhrases = 10;
// The largest number of questions, 25: a higher number typed is brought down to it, and F2 selects
// it.
constexpr int kPool = kWords + kPhrases;

class ConfigureTestScreen : public KnowledgeTestScreen {
 protected:
  void SetUp() override {
    MakeStore(kWords, kPhrases);
    TestLevel = 1;
    QuestionCount = kPool;
  }
  // Opens the box; returns the key it ended with (LastScan), or -1 when the
  // script ran out while it was open.
  int Configure() {
    // This stays -1 unless ConfigureTest returns: when the keys run out, the run ends inside it
    // and LastScan is never copied.
    int ended = -1;
    RunOnScreen([&] {
      ConfigureTest();
      ended = LastScan;
    });
    return ended;
  }
};

TEST_F(ConfigureTestScreen, OpensWithTheCurrentLevelAndNumber) {
  TestLevel = 2;
  QuestionCount = 7;
  EXPECT_EQ(Configure(), -1);
  ExpectText(7, 33, "\xC9");
  ExpectText(17, 76, "\xBC");
  ExpectText(8, 35, "            TEST CONFIGURATION");
  ExpectText(kLevelRow, 35, "    Level: [ ] Level I  [\xFB] Level II    ");
  ExpectAttr(kLevelRow, kLevelTwoColumn, kFocusMarkAttr);
  ExpectText(kNumberRow, 35, "    Number of questions: 7  ");
  // Without the focus the three cells of the number are drawn in 0x17; while it is being typed
  // they are 0x1F.
  ExpectAttr(kNumberRow, kNumberColumn, 0x17, 3);
  ExpectText(15, 35, "          <ENTER> - Start Test");
  ExpectText(16, 35, "          <ESC> - Abort testing");
  // The level hint, centred on row 25.
  ExpectText(25, 2,
             "\x1A\x1B"
             " - Select level I or II.   "
             "\x18\x19"
             " - Allow you to change the number of questions.");
  ExpectAttr(25, 2, 0x0F, 2);
  ExpectAttr(25, 4, 0x07);
}

struct LevelCase {
  const char* name;
  int start;
  std::uint8_t key;
  int level;
};

class LevelChoice : public ConfigureTestScreen, public ::testing::WithParamInterface<LevelCase> {};

// With two levels either arrow leads to the other one, also past the end: Right on level 2 gives
// level 1.
TEST_P(LevelChoice, ArrowsGoRoundTheTwoLevels) {
  const LevelCase& c = GetParam();
  TestLevel = c.start;
  Press(c.key);
  Press(scan::Enter);
  EXPECT_EQ(Configure(), scan::Enter);
  EXPECT_EQ(TestLevel, c.level);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LevelChoice,
    ::testing::Values(LevelCase{"RightOnOne", 1, scan::Right, 2}, LevelCase{"RightOnTwo", 2, scan::Right, 1},
                      LevelCase{"LeftOnOne", 1, scan::Left, 2}, LevelCase{"LeftOnTwo", 2, scan::Left, 1}),
    [](const ::testing::TestParamInfo<LevelCase>& param) { return std::string(param.param.name); });

TEST_F(ConfigureTestScreen, TheNumberFieldTakesTheNumberOfQuestions) {
  Press(scan::Down);
  Type("12");
  Press(scan::Up);
  EXPECT_EQ(Configure(), -1);
  // Up ends the entry and stores the number at once, while the box is still open.
  EXPECT_EQ(QuestionCount, 12);
  ExpectText(kNumberRow, kNumberColumn, "12 ");
  // Left and Right in the number field move in the field and leave the level alone.
  InsertMode = false;
  Press(scan::Down);
  Type("12");
  Press(scan::Left);
  Type("5");
  Press(scan::Right);
  Press(scan::Enter);
  EXPECT_EQ(Configure(), scan::Enter);
  EXPECT_EQ(TestLevel, 1);
  EXPECT_EQ(QuestionCount, 15);
}

struct CorrectionCase {
  const char* name;
  const char* typed;
  int corrected;
};
void PrintTo(const CorrectionCase& c, std::ostream* os) { *os << c.name; }

class NumberCorrection : public ConfigureTestScreen, public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(NumberCorrection, IsShownAndTheEnterThatEndedTheEntryIsDropped) {
  const CorrectionCase& c = GetParam();
  // The field opens again holding the corrected number.
  Press(scan::Down);
  Type(c.typed);
  Press(scan::Enter);
  EXPECT_EQ(Configure(), -1);
  const std::string shown = std::to_string(c.corrected);
  // The field is three cells wide and filled up with 0xFA: a corrected 1 is followed by two of
  // them, 25 by one.
  ExpectText(kNumberRow, kNumberColumn, shown + std::string(3 - shown.size(), '\xFA'));
  ExpectAttr(kNumberRow, kNumberColumn, 0x1F, 3);

  Press(scan::Down);
  Type(c.typed);
  Press(scan::Enter);
  Press(scan::Up);  // the number field still has the focus: Up passes it to the level
  EXPECT_EQ(Configure(), -1) << "the corrected number does not start the test";
  EXPECT_EQ(QuestionCount, c.corrected);
  ExpectText(kNumberRow, kNumberColumn, std::to_string(c.corrected));
  ExpectAttr(kLevelRow, kLevelOneColumn, kFocusMarkAttr);

  // A second Enter with the field left empty starts the test with it.
  Press(scan::Down);
  Type(c.typed);
  Press(scan::Enter);
  Press(scan::Enter);
  EXPECT_EQ(Configure(), scan::Enter);
  EXPECT_EQ(QuestionCount, c.corrected);
}

// One case for each end of the range: 0 is raised to 1, and 999 is lowered to the 25 entries in
// the store.
INSTANTIATE_TEST_SUITE_P(Numbers, NumberCorrection,
                         ::testing::Values(CorrectionCase{"ZeroBecomesOne", "0", 1},
                                           CorrectionCase{"TooManyBecomeAll", "999", kPool}),
                         [](const ::testing::TestParamInfo<CorrectionCase>& param) {
                           return std::string(param.param.name);
                         });

struct AfterCorrectionCase {
  const char* name;
  const char* typed;      // ends with Enter and is corrected
  const char* keysAfter;  // then these, and Enter
  bool backspace;         // a Backspace before keysAfter
  int count;              // the test starts with this number
};
void PrintTo(const AfterCorrectionCase& c, std::ostream* os) { *os << c.name; }

class AfterCorrection : public ConfigureTestScreen, public ::testing::WithParamInterface<AfterCorrectionCase> {};

// The field holds the corrected number; the first digit typed replaces it,
// and Enter alone takes it.
TEST_P(AfterCorrection, TheFirstDigitReplacesTheCorrectedNumber) {
  const AfterCorrectionCase& c = GetParam();
  Press(scan::Down);
  Type(c.typed);
  Press(scan::Enter);
  // Backspace turns the corrected number into one being edited: 999 becomes 25, Backspace leaves
  // 2, and a 1 typed next is added to make 21. Without it, the first digit would clear the 25.
  if (c.backspace) Press(scan::Backspace);
  Type(c.keysAfter);
  // With no closing Enter the field is still open and shows its text as typed. The same keys are
  // played again below, with the Enter that starts the test.
  EXPECT_EQ(Configure(), -1);
  const std::string shown = std::to_string(c.count);
  ExpectText(kNumberRow, kNumberColumn, shown + std::string(3 - shown.size(), '\xFA'), "the field while typing");

  Press(scan::Down);
  Type(c.typed);
  Press(scan::Enter);
  if (c.backspace) Press(scan::Backspace);
  Type(c.keysAfter);
  Press(scan::Enter);
  EXPECT_EQ(Configure(), scan::Enter);
  EXPECT_EQ(QuestionCount, c.count);
}

// Only the first digit replaces the old number: for 12 after a corrected 1, the typed 1 takes its
// place and the 2 is added behind it.
INSTANTIATE_TEST_SUITE_P(Keys, AfterCorrection,
                         ::testing::Values(AfterCorrectionCase{"FiveAfterOne", "0", "5", false, 5},
                                           AfterCorrectionCase{"TwelveAfterOne", "0", "12", false, 12},
                                           AfterCorrectionCase{"SevenAfterAll", "999", "7", false, 7},
                                           AfterCorrectionCase{"EnterAloneTakesOne", "0", "", false, 1},
                                           AfterCorrectionCase{"EnterAloneTakesAll", "999", "", false, kPool},
                                           AfterCorrectionCase{"BackspaceWorksOnTheNumber", "999", "", true, 2},
                                           AfterCorrectionCase{"ADigitAfterBackspaceIsAdded", "999", "1", true, 21}),
                         [](const ::testing::TestParamInfo<AfterCorrectionCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(ConfigureTestScreen, ZeroAndUpGivesOneAndKeepsTheFocusInTheNumberField) {
  Press(scan::Down);
  Type("0");
  // After a valid number Up would pass the focus to the level; then the Backspace and the 5 would
  // not reach the field, and the count would not become 5.
  Press(scan::Up);
  // Typed into the number field again, which holds the 1.
  Press(scan::Backspace);
  Type("5");
  Press(scan::Enter);
  EXPECT_EQ(Configure(), scan::Enter);
  EXPECT_EQ(QuestionCount, 5);
}

TEST_F(ConfigureTestScreen, F2TakesAllQuestionsAndReturnsToTheLevel) {
  QuestionCount = 3;
  Press(scan::Down);
  Type("4");
  // F2 drops the 4 typed so far and sets the count without waiting for Enter.
  Press(scan::F2);
  EXPECT_EQ(Configure(), -1);
  EXPECT_EQ(QuestionCount, kPool);
  ExpectText(kNumberRow, kNumberColumn, "25 ");
  ExpectText(kLevelRow, kLevelOneColumn, kMark);
  ExpectAttr(kLevelRow, kLevelOneColumn, kFocusMarkAttr, 1, "the mark turns white");

  Press(scan::Down);
  Press(scan::F2);
  Press(scan::Right);  // the level field has the focus again
  Press(scan::Esc);
  EXPECT_EQ(Configure(), scan::Esc);
  EXPECT_EQ(TestLevel, 2);
  // Leaving with Esc does not take back the count that F2 has set.
  EXPECT_EQ(QuestionCount, kPool);
}

TEST_F(ConfigureTestScreen, EscWhileTypingKeepsTheCountAndTheLevelChosenBefore) {
  QuestionCount = 7;
  // A level chosen with an arrow is stored at once and outlasts Esc. A typed number counts only
  // when its entry is ended, so the 3 below is lost and the 7 stays.
  Press(scan::Right);
  Press(scan::Down);
  Type("3");
  Press(scan::Esc);
  EXPECT_EQ(Configure(), scan::Esc);
  EXPECT_EQ(QuestionCount, 7);
  EXPECT_EQ(TestLevel, 2);
}

TEST_F(ConfigureTestScreen, LeavingWipesTheBoxWithItsShadow) {
  // Enter on the level field is the shortest way out: it accepts the start values and closes the
  // box.
  Press(scan::Enter);
  EXPECT_EQ(Configure(), scan::Enter);
  EXPECT_TRUE(ShowsBackground(4, 33, 18, 46)) << ScreenDump();
}

TEST_F(ConfigureTestScreen, TheNumberFieldHasItsOwnHintAndDimsTheLevelMark) {
  Press(scan::Down);
  EXPECT_EQ(Configure(), -1);
  ExpectAttr(kLevelRow, kLevelOneColumn, kIdleMarkAttr);
  // The field opens empty although the count is 25, so typing starts a new number and does not add
  // to the old one.
  ExpectText(kNumberRow, kNumberColumn, "\xFA\xFA\xFA");
  ExpectAttr(kNumberRow, kNumberColumn, 0x1F, 3);
  ExpectText(25, 5,
             "F2 - Use ALL questions in the test.     "
             "\x18\x19"
             " - Allow you to select a level.");
  ExpectAttr(25, 5, 0x0F, 2);
  ExpectAttr(25, 7, 0x07);
}

TEST_F(ConfigureTestScreen, AStoreWithNothingToTestSaysSoAndStartsNoTest) {
  // This replaces the store made by SetUp; with no entries there is no valid number of questions,
  // and a message takes the place of the box.
  MakeStore(0, 0);
  EXPECT_EQ(Configure(), -1);
  ExpectText(11, 22, "There are no words or phrases to test.");
  ExpectAttr(11, 22, 0x4F, 38);

  // Any other key would do less to prove the point: a space closes the message, yet LastScan reads
  // Esc, so a caller that looks at it sees an abandoned configuration and not a start.
  Type(" ");
  EXPECT_EQ(Configure(), scan::Esc);
}

}  // namespace
}  // namespace knowledge_test

}  // namespace lexor
