/*
 * Covers the program from its title box through the speed factor prompt to the main menu and what
 * each choice leads to. A run stops when the queued keys are used up, so the screen compared is
 * the one waiting for the next entry. Tests of a page that waits for Enter therefore use two
 * scripts, one that stops at the page and one with a further line that leaves it. Apart from the
 * title test, which calls StartUp alone, they run the whole program.
 */
#include <gtest/gtest.h>

#include <string>

#include "pc/clock.h"
#include "praxo/start_up.h"
#include "praxo/state.h"
#include "tests/praxo/praxo_test.h"
#include "tests/praxo/screens.h"

namespace {

using namespace praxo_test;

class PraxoStart : public PraxoTest {};

TEST_F(PraxoStart, TitleBoxStaysTwoAndAHalfSeconds) {
  pc::Microseconds shownFor = 0;
  // Runs StartUp in place of the whole program, so the box is still on screen afterwards. The
  // clock stands at 0 when the run begins, so the time read at the end is the time shown.
  Machine().Run([&](const std::vector<std::string>&) {
    praxo::StartUp();
    shownFor = pc::Now();
    return 0;
  });
  EXPECT_EQ(shownFor, 2'500'000);
  ExpectBlankRows(1, 4);
  ExpectRow(5, kBoxEdge);
  ExpectRow(6, kBoxSide);
  ExpectRow(7, "              SS \xADUbo!                                  \xADUbo!  SS");
  ExpectRow(8, "              SS                PALABROMATICOS                 SS");
  ExpectRow(9, kBoxSide);
  ExpectRow(10, kBoxSide);
  // Only the sides of rows 11 and 13 are compared; the text between them is left open.
  for (int row : {11, 13}) {
    ExpectText(row, 1, std::string(14, ' ') + "SS ");
    ExpectText(row, 63, " SS ");
  }
  ExpectRow(12, kBoxSide);
  ExpectRow(14, "              SS \xADUbo!                                  \xADUbo!  SS");
  ExpectRow(15, kBoxSide);
  ExpectRow(16, kBoxEdge);
  EXPECT_NE(Machine().Row(17), std::string(80, ' ')) << "a credit line below the box";
  ExpectText(25, 1, "F1 \xA4    F2      F3 \xA0    F4 \x82    F5 \xA1    F6 \xA2    F7 \xA3    F8 \x81    F9 \xAD    F10 \xA8   ");
}

TEST_F(PraxoStart, SpeedFactorScreen) {
  RunPraxo();
  ExpectBlankRows(1, 9);
  ExpectRow(10, "                  Your Computor Speed Affects The Time The Reward");
  ExpectRow(11, "                    For a Correct Answer Remains on the Screen");
  ExpectRow(12, "                     For Relative Control Enter 0, 1, 2, 3 etc");
  ExpectRow(13, kSpeedPrompt);
  ExpectBlankRows(14, 24);
  EXPECT_EQ(Machine().CursorRow(), 13);
  EXPECT_EQ(Machine().CursorColumn(), 66);
}

TEST_F(PraxoStart, SpeedFactorOutOfRangeAsksOnAClearedScreen) {
  // No Restart is needed: the run uses up its line and the next one begins at the speed prompt
  // again.
  for (const char* entry : {"100.5", "-1"}) {
    SCOPED_TRACE(entry);
    Line(entry);
    RunPraxo();
    ExpectRow(13, kSpeedPrompt);
    ExpectBlankRows(14, 24);
  }
}

// Unlike a number out of range, a word leaves the screen standing: the entry stays on row 13, with
// the message and a new prompt below it.
TEST_F(PraxoStart, SpeedFactorThatIsNoNumberIsRefusedOnTheNextRow) {
  Line("fast");
  RunPraxo();
  ExpectRow(13, kSpeedPrompt + "fast");
  ExpectRow(14, "Please Enter a Number");
  ExpectRow(15, kSpeedPrompt);
}

TEST_F(PraxoStart, SpeedFactorsFromZeroToAHundredAreTaken) {
  // Both ends of the range are taken, and 2.5 keeps its fraction.
  for (const char* entry : {"0", "100", "2.5"}) {
    SCOPED_TRACE(entry);
    Line(entry);
    RunPraxo();
    EXPECT_EQ(praxo::SpeedFactor, std::stod(entry));
    ExpectRow(20, kMenuPrompt);
  }
}

class PraxoMenu : public PraxoTest {};

TEST_F(PraxoMenu, MenuScreen) {
  ToMenu();
  RunPraxo();
  const std::string ubo = "              SS \xADUbo!                                   \xADUbo! SS";
  ExpectBlankRows(1, 3);
  ExpectRow(4, kBoxEdge);
  ExpectRow(5, kBoxSide);
  ExpectRow(6, ubo);
  ExpectRow(7, "              SS              1 = RETURN TO DOS                SS");
  ExpectRow(8, kBoxSide);
  ExpectRow(9, "              SS              2 = EDITOR PROGRAMS              SS");
  ExpectRow(10, kBoxSide);
  ExpectRow(11, "              SS              3 = PROGRAM INFORMATION          SS");
  ExpectRow(12, kBoxSide);
  ExpectRow(13, "              SS              4 = PALABROMATICOS               SS");
  ExpectRow(14, ubo);
  ExpectRow(15, kBoxSide);
  ExpectRow(16, kBoxEdge);
  ExpectBlankRows(17, 19);
  ExpectRow(20, kMenuPrompt);
  ExpectBlankRows(21, 24);
}

TEST_F(PraxoMenu, ChoicesAreRoundedHalfToEven) {
  const std::string editor = std::string(25, ' ') + "Sorry, The Editor is Not Included";
  // Each entry is known by the screen it leads to, so the row matters as much as the text: the
  // menu prompt on row 24 means it was asked again.
  const struct {
    std::string entry;
    int row;
    std::string text;
  } cases[] = {
      {"4.4", 2, kSetPrompt},
      {"3.5", 2, kSetPrompt},
      {"2.5", 10, editor},
      {"1.5", 10, editor},
      {"0.5", 24, kMenuPrompt},
      {"255.5", 10, std::string(26, ' ') + kNotAccepted},
      {"-1", 10, std::string(26, ' ') + kNotAccepted},
      {std::string(200, '9'), 10, std::string(26, ' ') + kNotAccepted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    Restart();
    ToMenu();
    Line(c.entry);
    RunPraxo();
    ExpectRow(c.row, c.text);
  }
}

TEST_F(PraxoMenu, ZeroAndSevenAskAgainLowerDown) {
  // The prompt returns four rows lower, 20 + 4 = 24, and the menu stays in view.
  ToMenu();
  Line("0");
  RunPraxo();
  ExpectRow(20, kMenuPrompt + "0");
  ExpectBlankRows(21, 23);
  ExpectRow(24, kMenuPrompt);

  Restart();
  ToMenu();
  Line("0");
  Line("7");
  Line("-0.4");  // rounds to 0
  RunPraxo();
  // Four prompts four rows apart would need rows 20 to 32. The screen scrolls up by 8, so they
  // stand on 12 to 24 and the lower box edge moves from row 16 to 8.
  ExpectRow(12, kMenuPrompt + "0");
  ExpectRow(16, kMenuPrompt + "7");
  ExpectRow(20, kMenuPrompt + "-0.4");
  ExpectRow(24, kMenuPrompt);
  ExpectRow(8, kBoxEdge, "the menu scrolled up by the rows added");
}

TEST_F(PraxoMenu, NotAcceptedWaitsForEnterThenTheMenu) {
  ToMenu();
  Line("-1");
  RunPraxo();
  ExpectBlankRows(1, 9);
  ExpectRow(10, std::string(26, ' ') + kNotAccepted);
  ExpectRow(11, kErrorContinue);
  ExpectBlankRows(12, 24);

  Restart();
  ToMenu();
  // The refused entry again, now with an Enter to leave the error page.
  Line("-1");
  Line("");
  RunPraxo();
  ExpectRow(4, kBoxEdge);
  ExpectRow(20, kMenuPrompt);
}

TEST_F(PraxoMenu, EditorMessageThenTheMenu) {
  ToMenu();
  Line("2");
  RunPraxo();
  ExpectBlankRows(1, 9);
  ExpectRow(10, std::string(25, ' ') + "Sorry, The Editor is Not Included");
  ExpectRow(11, "                             Press ENTER to Continue  ");

  Restart();
  ToMenu();
  Line("2");
  // The whole line is taken by the message page, whatever it says, and does not reach the menu as
  // a choice.
  Line("anything");
  RunPraxo();
  ExpectRow(20, kMenuPrompt);
}

TEST_F(PraxoMenu, ReturnToDosClearsTheScreenAndEnds) {
  ToMenu();
  Line("1");
  const pc::RunResult result = RunPraxo();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.startProgram, "");
  ExpectBlankRows(1, 24);
}

TEST_F(PraxoMenu, InformationProgramMissingIsNotFoundWithFileNumber) {
  ToMenu();
  Line("3");
  RunPraxo();
  // No set has been chosen yet, so the number shown is 0.
  ExpectRow(10, std::string(26, ' ') + "We did NOT Find File #  0");
  ExpectRow(11, kErrorContinue);

  // After a set was chosen, its number is shown.
  Restart();
  ToMenu();
  Line("4");
  Line("5");
  Line("");  // the notes; set5.lst is missing
  // Leaves the page for the missing list, so that the 3 reaches the menu.
  Line("");
  Line("3");
  RunPraxo();
  ExpectRow(10, std::string(26, ' ') + "We did NOT Find File #  5");
}

TEST_F(PraxoMenu, InformationProgramIsStartedByName) {
  // Without this the same choice ends on the not-found page. With it the run ends normally and its
  // result names the program to start next.
  Machine().SetProgramsAvailable({"infopgs"});
  ToMenu();
  Line("3");
  const pc::RunResult result = RunPraxo();
  EXPECT_EQ(result.startProgram, "infopgs");
  EXPECT_EQ(result.exitCode, 0);
}

}  // namespace
