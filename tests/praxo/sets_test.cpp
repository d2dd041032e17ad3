/*
 * Follows the learner from the menu's choice 4 through the set prompt, the notes page, the list of
 * units and the direction prompt to the opening of a unit file. Each test queues its keys, runs
 * the program until it waits for more, and compares rows of the screen left standing. List and
 * unit files are written to the test's own folder before the run, and Restart keeps them, so loops
 * can go through several entries with the same files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/praxo/praxo_test.h"
#include "tests/praxo/screens.h"

namespace {

using namespace praxo_test;

class PraxoSets : public PraxoTest {
 protected:
  // Only set 1 exists by default; other tests add the lists they need or rely on their absence.
  void SetUp() override { Files().Write("set1.lst", SetListBytes(20)); }
};

TEST_F(PraxoSets, SetPromptOnAClearedScreen) {
  ToMenu();
  Line("4");
  RunPraxo();
  ExpectBlankRows(1, 1);
  ExpectRow(2, kSetPrompt);
  ExpectBlankRows(3, 24);
}

// Esc is not one of the escape words, so it is read as a number. Like 6 it brings the prompt back
// on a cleared screen, without the refused entry.
TEST_F(PraxoSets, MixedCaseEscIsANumberOutOfRange) {
  ToMenu();
  Line("4");
  Line("Esc");
  Line("6");
  RunPraxo();
  ExpectRow(2, kSetPrompt);
  ExpectBlankRows(3, 24);
}

TEST_F(PraxoSets, EscapeWordsLeadToTheMenu) {
  // Blanks around the word do not matter, but it must be all lower or all upper case.
  for (const char* escape : {"esc", "ESC", "  esc  "}) {
    SCOPED_TRACE(escape);
    Restart();
    ToMenu();
    Line("4");
    Line(escape);
    RunPraxo();
    ExpectRow(4, kBoxEdge);
    ExpectRow(20, kMenuPrompt);
  }
}

TEST_F(PraxoSets, NotesPageBelowTheEntry) {
  ToMenu();
  Line("4");
  Line("1");
  RunPraxo();
  ExpectRow(2, kSetPrompt + "1");
  ExpectBlankRows(3, 3);
  ExpectRow(4, "   Note 1: Entering ESC (or esc) will Usually Escape the Routine.");
  ExpectBlankRows(5, 5);
  ExpectRow(6, "   Note 2: Use the Singular and Polite Forms Unless Noted Otherwise.");
  ExpectBlankRows(7, 7);
  ExpectRow(8, "   Note 3: Use Capitals According to Spanish Rules and to Match the English.");
  ExpectBlankRows(9, 9);
  ExpectRow(10, "   Note 4: Use the Following Marks or the Keys Defined at Bottom for Accents:");
  const char* table[] = {"\xA0 use a'", "\x82 use e'", "\xA1 use i'", "\xA2 use o'", "\xA3 use u'",
                         "\x81 use u:", "\xA4 use n~", "\xAD use !'", "\xA8 use ?'"};
  for (int i = 0; i < 9; ++i) ExpectRow(11 + i, std::string(33, ' ') + "for " + table[i]);
  ExpectRow(20, "                        Accented Upper Case Are NOT Used");
  ExpectBlankRows(21, 21);
  ExpectRow(22, "                           Press ENTER to Continue   ");
}

TEST_F(PraxoSets, MissingSetListIsNotFoundWithTheSetNumber) {
  const struct {
    const char* entry;
    const char* message;
  } cases[] = {
      {"5", "We did NOT Find File #  5 "},
      {"2.5", "We did NOT Find File #  2.5 "},
      {"3abc", "We did NOT Find File #  3 "},
  };
  // The message shows the number read from the entry, not its text: 2.5 keeps its fraction and
  // 3abc counts as 3.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    Restart();
    ToMenu();
    Line("4");
    Line(c.entry);
    // Passes the notes page, which comes before the missing list is reported.
    Line("");
    RunPraxo();
    ExpectBlankRows(1, 9);
    ExpectRow(10, std::string(26, ' ') + c.message);
    ExpectRow(11, kErrorContinue);
  }
}

TEST_F(PraxoSets, AfterAFailureTheNextListOpens) {
  ToUnitPrompt("5");
  // Leaves the error page for the menu; the keys after it choose set 1 and pass its notes.
  Line("");
  Line("4");
  Line("1");
  Line("");
  RunPraxo();
  ExpectRow(5, "    Unit 1  Unit 11");
}

TEST_F(PraxoSets, UnitListShowsTheSetListInTwoColumns) {
  ToUnitPrompt();
  RunPraxo();
  ExpectBlankRows(1, 1);
  ExpectRow(2, "    The Following Units are Availiable in This Set:");
  ExpectBlankRows(3, 4);
  for (int r = 1; r <= 10; ++r) {
    // Entries run down the columns: row 5 holds units 1 and 11, row 14 units 10 and 20.
    ExpectRow(4 + r, "    Unit " + std::to_string(r) + "  Unit " + std::to_string(r + 10));
  }
  ExpectBlankRows(15, 17);
  ExpectRow(18, kUnitPrompt);
}

TEST_F(PraxoSets, ShorterListShowsNothingOfAnEarlierOne) {
  // The quoted comma belongs to its entry while the bare one parts two, so these two lines give
  // three entries. The last needs no line end.
  Files().Write("set2.lst", "\"One, first\",Two\r\nThree");
  // Set 1 is listed first so that 20 names are loaded before the shorter list; any left over would
  // show from row 8 on.
  ToUnitPrompt("1");
  Line("esc");
  Line("4");
  Line("2");
  Line("");
  RunPraxo();
  ExpectRow(5, "    One, first  ");
  ExpectRow(6, "    Two  ");
  ExpectRow(7, "    Three  ");
  ExpectRow(8, "      ");
  ExpectRow(14, "      ");
}

TEST_F(PraxoSets, EmptySetListIsNotAccepted) {
  // The file exists but holds only blank lines, so the answer differs from that for a missing
  // list.
  Files().Write("set3.lst", "\r\n  \r\n");
  ToUnitPrompt("3");
  RunPraxo();
  ExpectRow(10, std::string(26, ' ') + kNotAccepted);
}

TEST_F(PraxoSets, EntriesThatAreNoPlainFileNameOpenNothing) {
  // set1/../x.lst would reach x.lst in this folder.
  std::filesystem::create_directory(Files().Path() / "set1");
  // A real list at the target makes the test fail if the entry is followed as a path.
  Files().Write("x.lst", SetListBytes(3));
  Files().Write("UNIT1.DAT", UnitFileBytes(NumberedItems(20)));
  // UNIT1/../y.DAT would lead here through the folder made below.
  Files().Write("y.DAT", UnitFileBytes(NumberedItems(20)));
  std::filesystem::create_directory(Files().Path() / "UNIT1");

  for (const char* set : {"1/../x", "1\\..\\x"}) {
    SCOPED_TRACE(set);
    Restart();
    ToUnitPrompt(set);
    RunPraxo();
    ExpectRow(10, std::string(26, ' ') + kNotAccepted);
  }

  Restart();
  ToUnitPrompt();
  Line("1/../y");
  // Answers the direction prompt; the unit's file is looked for only after that.
  Line("");
  RunPraxo();
  ExpectRow(10, std::string(26, ' ') + kNotAccepted);
}

TEST_F(PraxoSets, UnitEntriesOutOfRangeShowTheListAgain) {
  // Below 0 or above 40 the screen is drawn anew without the entry; 40.5 is already too high.
  for (const char* entry : {"41", "-3", "40.5"}) {
    SCOPED_TRACE(entry);
    Restart();
    ToUnitPrompt();
    Line(entry);
    RunPraxo();
    ExpectRow(2, "    The Following Units are Availiable in This Set:");
    ExpectRow(18, kUnitPrompt);
    ExpectBlankRows(19, 24);
  }
}

TEST_F(PraxoSets, UnitEntriesBelowOneAskAgainLowerDown) {
  // From 0 up to 1 the list stays and the prompt returns four rows lower, 18 + 4 = 22. Entries
  // without a number, such as abc and Esc, count as 0.
  for (const char* entry : {"0", "abc", "0.5", "Esc"}) {
    SCOPED_TRACE(entry);
    Restart();
    ToUnitPrompt();
    Line(entry);
    RunPraxo();
    ExpectRow(18, kUnitPrompt + entry);
    ExpectBlankRows(19, 21);
    ExpectRow(22, kUnitPrompt);
  }
}

TEST_F(PraxoSets, UnitEscapeLeadsToTheMenu) {
  ToUnitPrompt();
  Line("esc");
  RunPraxo();
  ExpectRow(20, kMenuPrompt);
}

TEST_F(PraxoSets, DirectionPromptsAfterTheUnit) {
  ToUnitPrompt();
  Line("7");
  RunPraxo();
  ExpectRow(18, kUnitPrompt + "7");
  ExpectRow(19, "    Press ENTER to Continue English - Spanish");
  ExpectRow(20, "    Enter  R  to Reverse to Spanish - English    ");
}

TEST_F(PraxoSets, MissingUnitFileIsNotFoundWithTheUnitNumber) {
  StartUnit("9");
  RunPraxo();
  ExpectRow(10, std::string(26, ' ') + "We did NOT Find File #  9 ");
  ExpectRow(11, kErrorContinue);
}

TEST_F(PraxoSets, UnitSevenAndZeroSevenAreDifferentFiles) {
  Files().Write("UNIT7.DAT", UnitFileBytes({{"seven", "siete"}}));
  Files().Write("UNIT07.DAT", UnitFileBytes({{"zero seven", "cero siete"}}));
  for (const char* unit : {"7", "07"}) {
    SCOPED_TRACE(unit);
    Restart();
    StartUnit(unit);
    RunPraxo();
    // The heading shows the number, 7 for both, while the file name is built from the text as
    // typed. Row 10 therefore tells which file was opened.
    ExpectText(1, 65, "Unit #  7 ");
    ExpectRow(10, std::string(unit) == "7" ? "seven" : "zero seven");
  }
}

}  // namespace
