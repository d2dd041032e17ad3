/*
 * Runs the information program on the headless machine and checks the screen it leaves, its exit
 * code and the program it asks to start next. Enter keys are scheduled before the run, so their
 * number decides which page is still showing when the checks read the screen. The page tests
 * compare fixed rows, which depend on the line counts pinned by the text tests further down. Those
 * text tests need no machine: they check the page texts themselves and compare the order form with
 * the shipped ORDER file.
 */
#include <gtest/gtest.h>

#include <string>

#include "infopgs/infopgs.h"
#include "infopgs/pages.h"
#include "pc/screen_memory.h"
#include "tests/support/screen_test.h"

namespace {

using test_support::ScreenTest;

class Infopgs : public ScreenTest {
 protected:
  // Enter for each page, a moment apart, so each page is shown in turn.
  void TurnPages(int count) {
    // Keys are queued ahead of `Run`, at 1 s, 2 s and so on. A count of 0 queues nothing and
    // leaves the first page on the screen; 2 leaves the order form.
    for (int i = 1; i <= count; ++i) Machine().TypeAt(i * pc::kMicrosecondsPerSecond, "\r");
  }
};

// The prompt that `OrderFormFillsTheScreen` finds on row 25 is on row 23 here: after the last
// Enter the screen has scrolled up two rows, leaving row 24 for the hand-off line.
TEST_F(Infopgs, ThreePagesThenThePracticeProgram) {
  Machine().SetProgramsAvailable({"praxo"});
  TurnPages(3);
  const auto result = Machine().Run(infopgs::InfopgsMain);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.startProgram, "praxo");
  // The order form filled the screen; its prompt and the hand-off line follow.
  ExpectText(23, 1, "Press ENTER to Continue   ");
  ExpectText(24, 1, "Loading Program");
}

// Row 1 stays blank and the 18 lines of `UsagePage` take rows 2 to 19, so rows 2 and 19 check both
// ends of the text.
TEST_F(Infopgs, FirstPageAsWritten) {
  TurnPages(0);
  Machine().Run(infopgs::InfopgsMain);
  ExpectText(1, 1, std::string(80, ' '));
  ExpectText(2, 1, "This program was designed under the premise that a language is learned ");
  ExpectText(19, 1, "one drill unit at a sitting, run it 3 or 4 times and then take a break.  ");
  ExpectText(21, 1, "Press Enter to Continue   ");
}

// The 12 lines of `DiskPage` take rows 2 to 13, and the notice starts on row 15 after a blank row.
// A line added to either text shifts the rows expected here.
TEST_F(Infopgs, SecondPageEndsWithTheDosLine) {
  TurnPages(1);
  Machine().Run(infopgs::InfopgsMain);
  ExpectText(2, 1, std::string(infopgs::DiskPage()[0]));
  ExpectText(15, 1, std::string(infopgs::CopyingNotice()[0]));
  ExpectText(22, 1, "Enter go to start the program from DOS.  May all your learning be pleasant!  ");
  ExpectText(24, 1, "Press Enter to Continue  ");
}

// The conventions of the shipped units and the list of accepted answers,
// with the letter of the learner's code page.
TEST_F(Infopgs, SecondPageTellsHowTheUnitsAreWritten) {
  TurnPages(1);
  Machine().Run(infopgs::InfopgsMain);
  ExpectText(8, 1, "ACCEPT.LST and match too.  A plain \"you\" is usted, written or left out; ");
  ExpectText(9, 1, "(informal) asks for t\xA3, (you all) for ustedes, (feminine) for the feminine.  ");
}

TEST_F(Infopgs, OrderFormFillsTheScreen) {
  TurnPages(2);
  Machine().Run(infopgs::InfopgsMain);
  const std::string blank(80, ' ');
  for (int row : {1, 5, 6, 8, 11, 13, 15, 17, 19, 21, 23}) ExpectText(row, 1, blank, "an empty row");
  // The seller's rows are only required to be filled; their wording is not pinned here.
  for (int row = 2; row <= 4; ++row) EXPECT_NE(Machine().Row(row), blank) << "the seller, row " << row;
  ExpectText(7, 1, "         Please rush the Ubo Series Disk to: ______________________________ ");
  ExpectText(9, 1, "         " + std::string(66, '_') + " ");
  ExpectText(10, 1, "          apt        street            city              state        zip ");
  ExpectText(12, 1, "         Enclosed is payment for the following: ");
  for (int row = 14; row <= 22; row += 2) ExpectText(row, 1, "         _____ ", "an order line");
  ExpectText(24, 1, "You can print the file ORDER for this form ");
  ExpectText(25, 1, "Press ENTER to Continue    ");
  // The form and its prompt use all 25 rows, so a line feed after the prompt would scroll the top
  // row away. The cursor must still be on the last row.
  EXPECT_EQ(Machine().CursorRow(), 25);
}

// Unlike the first test, this one does not make praxo available, so the third Enter must end in an
// error that names the program and in no hand-off.
TEST_F(Infopgs, MissingPracticeProgramIsReported) {
  TurnPages(3);
  const auto result = Machine().Run(infopgs::InfopgsMain);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_TRUE(result.startProgram.empty());
  EXPECT_NE(result.message.find("PRAXO"), std::string::npos) << result.message;
}

// A line of exactly 80 characters is allowed. The sizes are pinned because the row numbers in the
// page tests follow from them.
TEST(InfopgsTexts, EveryLineFitsARow) {
  for (const auto& page : {infopgs::UsagePage(), infopgs::DiskPage(), infopgs::CopyingNotice(), infopgs::OrderForm()}) {
    for (std::string_view line : page) EXPECT_LE(line.size(), 80u) << line;
  }
  EXPECT_EQ(infopgs::UsagePage().size(), 18u);
  EXPECT_EQ(infopgs::DiskPage().size(), 12u);
  EXPECT_EQ(infopgs::CopyingNotice().size(), 6u);
  EXPECT_EQ(infopgs::OrderForm().size(), 24u);
}

// The loop leaves out the form's first line as well as its last: of 24 lines, indexes 1 to 22 are
// expected in the file, each ended by CR LF.
TEST(InfopgsTexts, OrderFileHoldsTheForm) {
  std::string expected;
  const auto form = infopgs::OrderForm();
  // The file is the form without the last line, which points at the file.
  for (std::size_t i = 1; i + 1 < form.size(); ++i) expected += std::string(form[i]) + "\r\n";
  test_support::TemporaryDirectory files;
  files.CopyShipped("ORDER");
  EXPECT_EQ(files.Read("ORDER"), expected);
}

}  // namespace
