// The main menu: its place and hint line, F1 and Esc, the help box, the exit
// question, and the return from the learn and test entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pc/keyboard.h"
#include "tests/lexor/shell/lexor_test.h"

namespace lexor {

namespace {

using lexor_test::LexorTest;
using pc::headless::HeadlessMachine;
namespace scan = pc::scan;

constexpr std::string_view kHelpTitle = "SPANISH LEXOR HELP";
constexpr std::string_view kExitQuestion = "Are you sure you want to exit?";
// PressLater sends character 0 by default, so Enter and Esc must pass their codes along with the
// scan code.
constexpr std::uint8_t kEnterChar = 13;
constexpr std::uint8_t kEscChar = 27;

// The screen as one string, two bytes a cell, row by row, so that two screens can be compared at
// once and an offset turned back into a row and column.
std::string Screen(HeadlessMachine& machine) {
  std::string cells;
  for (int row = 1; row <= pc::kScreenRows; ++row) {
    for (int col = 1; col <= pc::kScreenColumns; ++col) {
      cells += static_cast<char>(machine.Char(row, col));
      cells += static_cast<char>(machine.Attr(row, col));
    }
  }
  return cells;
}

TEST_F(LexorTest, MenuIsCentredWithItsShadowAndHintLine) {
  // No keys are scripted, so the run stops when the menu first waits for one, and the screen stays
  // as it was then.
  RunLexor({"NT"});
  ExpectText(8, 27, "\xC9\xCD\xCD\xCD\xCD\xCD Main Menu \xCD");
  ExpectAttr(8, 33, 0x1F, 11, "bright title");
  ExpectText(15, 27, "\xC8");
  ExpectText(15, 51, "\xBC");
  ExpectText(10, 29, " Learn Spanish       ");
  ExpectText(11, 29, " Test Your Knowledge ");
  ExpectText(12, 29, " Help                ");
  ExpectText(13, 29, " Exit Spanish Lexor  ");
  ExpectAttr(10, 29, 0x70, 21, "highlight on the first item");
  ExpectAttr(11, 29, 0x13, 21);
  // The shadow lies one row down and two columns right of the box: columns 29 to 53 under a box in
  // columns 27 to 51.
  ExpectAttr(16, 29, 0x08, 25, "shadow below");
  for (int row = 9; row <= 16; ++row) ExpectAttr(row, 52, 0x08, 2, "shadow right");
  // 0x7F here and 0x78 below are the background's own colours on rows 16 and 8, which show that
  // the shadow did not reach these cells.
  ExpectAttr(16, 27, 0x7F, 2, "no shadow under the box's first two columns");
  ExpectAttr(8, 52, 0x78, 1, "no shadow beside the top border");

  // The hint is 64 characters long, so centring leaves 8 blanks on either side: it fills columns 9
  // to 72. The attribute runs below add up to the same 64.
  ExpectText(25, 9, "Use \x18\x19 to move the highlight up and down. Press Enter to select.");
  ExpectAttr(25, 9, 0x07, 4);
  ExpectAttr(25, 13, 0x0F, 2, "arrows");
  ExpectAttr(25, 15, 0x07, 42);
  ExpectAttr(25, 57, 0x0F, 5, "Enter");
  ExpectAttr(25, 62, 0x07, 11);
  ExpectText(25, 1, std::string(8, ' '));
  ExpectText(25, 73, std::string(8, ' '));
}

TEST_F(LexorTest, F1OpensHelpAtOnceAndLeavesTheHighlightOnHelp) {
  PressLater(scan::F1);
  RunLexor({"NT"});
  // Help box: 12 lines, the longest 63 characters: rows 5 to 18, columns 7 to 73.
  EXPECT_TRUE(BoxShows(kHelpTitle)) << ScreenDump();
  ExpectText(6, 9, "                     SPANISH LEXOR HELP");
  ExpectText(17, 9, "                   Press <SPACE> to continue.");
  // The box is 4 columns wider than its longest line: 63 + 4 = 67.
  ExpectAttr(5, 7, 0x4F, 67);
}

TEST_F(LexorTest, SpaceClosesHelpWithTheHighlightLeftOnHelp) {
  PressLater(scan::F1);
  TypeLater(" ");
  RunLexor({"NT"});
  EXPECT_FALSE(BoxShows(kHelpTitle));
  EXPECT_EQ(HighlightedItem(), 3);
}

TEST_F(LexorTest, HelpBoxIgnoresEveryKeyButSpaceAndEsc) {
  PressLater(scan::F1);
  // The keys include the answers to the exit question, which must have no effect in this box. The
  // run then ends with the box still waiting.
  TypeLater("yYnN1\t");
  PressLater(scan::Enter, kEnterChar);
  PressLater(scan::F1);
  PressLater(scan::Down);
  RunLexor({"NT"});
  EXPECT_TRUE(BoxShows(kHelpTitle)) << ScreenDump();
}

TEST_F(LexorTest, EscOnHelpClosesIt) {
  PressLater(scan::F1);
  PressLater(scan::Esc, kEscChar);
  RunLexor({"NT"});
  EXPECT_FALSE(BoxShows(kHelpTitle));
  EXPECT_EQ(HighlightedItem(), 3);
}

TEST_F(LexorTest, HelpChosenByItsHotkey) {
  TypeLater("H");  // with Shift: chooses at once
  RunLexor({"NT"});
  EXPECT_TRUE(BoxShows(kHelpTitle));
}

TEST_F(LexorTest, EscAsksWhetherToExit) {
  PressLater(scan::Esc, kEscChar);
  RunLexor({"NT"});
  // Exit question: 5 lines, the longest 30: rows 9 to 15, columns 24 to 57.
  EXPECT_TRUE(BoxShows(kExitQuestion)) << ScreenDump();
  ExpectText(10, 26, " ");
  ExpectText(11, 26, "Are you sure you want to exit?");
  ExpectText(13, 26, "        <Y>es or <N>o");
  // The longest line has 30 characters, and 4 more columns make the box 34 wide.
  ExpectAttr(9, 24, 0x4F, 34);
}

class ExitAnswerTest : public LexorTest, public ::testing::WithParamInterface<char> {};

TEST_P(ExitAnswerTest, YesEndsWithACleanScreen) {
  PressLater(scan::Esc, kEscChar);
  TypeLater(std::string(1, GetParam()));
  const pc::RunResult result = RunLexor({"NT"});
  // Exit code 0 means the program ended by itself; a run that stops for lack of keys returns
  // kScriptEnded, as the refusal test expects.
  EXPECT_EQ(result.exitCode, 0);
  for (int row = 1; row <= pc::kScreenRows; ++row) {
    ExpectText(row, 1, std::string(80, ' '));
    ExpectAttr(row, 1, 0x0F, 80);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, ExitAnswerTest, ::testing::Values('y', 'Y'));

TEST_F(LexorTest, ExitChosenFromTheMenuEndsOnYes) {
  PressLater(scan::Up);  // from Learn round to Exit
  PressLater(scan::Enter, kEnterChar);
  TypeLater("y");
  EXPECT_EQ(RunLexor({"NT"}).exitCode, 0);
}

// A key that refuses to exit. Both codes are needed because Esc is recognised as a key of its own,
// while N is tried in both cases.
struct NoCase {
  std::uint8_t scan, ch;
};
void PrintTo(const NoCase& c, std::ostream* out) { *out << "scan " << int{c.scan} << ", character " << int{c.ch}; }

class ExitRefusedTest : public LexorTest, public ::testing::WithParamInterface<NoCase> {};

TEST_P(ExitRefusedTest, ReturnsToTheMenuWithTheHighlightOnExit) {
  PressLater(scan::Esc, kEscChar);
  PressLater(GetParam().scan, GetParam().ch);
  const pc::RunResult result = RunLexor({"NT"});
  // The program must still be running and waiting at the menu, so the run ends with the script and
  // not with an exit.
  EXPECT_EQ(result.exitCode, HeadlessMachine::kScriptEnded);
  EXPECT_FALSE(BoxShows(kExitQuestion));
  // The menu started on item 1, so a highlight on 4 shows that Esc moved it to Exit before asking.
  EXPECT_EQ(HighlightedItem(), 4);
  ExpectText(25, 9, "Use ");
}

INSTANTIATE_TEST_SUITE_P(Keys, ExitRefusedTest,
                         ::testing::Values(NoCase{49, 'n'}, NoCase{49, 'N'}, NoCase{scan::Esc, kEscChar}));

TEST_F(LexorTest, ExitQuestionIgnoresOtherKeys) {
  PressLater(scan::Esc, kEscChar);
  // None of these may count as yes or no; the space, which closes the help box, must not close
  // this one either.
  TypeLater("xq 1");
  PressLater(scan::Enter, kEnterChar);
  PressLater(scan::F1);
  RunLexor({"NT"});
  EXPECT_TRUE(BoxShows(kExitQuestion)) << ScreenDump();
}

class PanelEntryTest : public LexorTest, public ::testing::WithParamInterface<int> {};

// The learn and test entries slide the menu away, draw the connector, open
// their panel and, after Esc, bring the menu back to where it was.
TEST_P(PanelEntryTest, MenuComesBackAsItWasAfterEsc) {
  // The first run only moves the highlight to the item and gives the screen to compare with. The
  // second starts the program again, repeats the same moves, then opens the panel and leaves it.
  const int item = GetParam();
  for (int i = 1; i < item; ++i) PressLater(scan::Down);
  RunLexor({"NT"});
  const std::string before = Screen(Machine());

  // These keys are queued only now, because the first run would have taken them too.
  for (int i = 1; i < item; ++i) PressLater(scan::Down);
  PressLater(scan::Enter, kEnterChar);
  PressLater(scan::Esc, kEscChar);
  RunLexor({"NT"});
  EXPECT_EQ(HighlightedItem(), item);
  const std::string after = Screen(Machine());
  // Both strings hold every cell of the screen and so are equally long, which this form of
  // std::mismatch relies on.
  const auto [differs, same] = std::mismatch(before.begin(), before.end(), after.begin());
  // Two bytes make a cell: offset 1000 is cell 500, which is row 7, column 21. If the screens
  // match, the result lies past the last cell, but then the message is not printed.
  const auto cell = (differs - before.begin()) / 2;
  EXPECT_TRUE(after == before) << "first difference at row " << cell / 80 + 1 << ", column " << cell % 80 + 1;
}

// Items 1 and 2 are the entries that open a panel, Learn and Test.
INSTANTIATE_TEST_SUITE_P(Entries, PanelEntryTest, ::testing::Values(1, 2));

}  // namespace

}  // namespace lexor
