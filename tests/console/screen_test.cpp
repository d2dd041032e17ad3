/*
 * Tests printing, scrolling, clearing and cursor moves on the console screen, with and without a
 * row of function keys. Assigned keys take row 25 and leave rows 1 to 24 to the text; with none
 * assigned the text has all 25. Most checks read the screen after the program has ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "pc/keyboard.h"
#include "tests/console/console_test.h"

namespace {

using console_test::ConsoleTest;

class ConsoleScreen : public ConsoleTest {};

const console::FunctionKeyTable kTwoKeys = {"\xA4", "", "\xA0"};  // F1 ñ, F3 á

// 85 characters leave five in row 2 and the cursor in column 6. The 80 y's fill row 3 exactly, and
// their line end must not add a second row, so z lands in row 4.
TEST_F(ConsoleScreen, PrintRunsOnIntoTheNextRow) {
  RunConsole([] {
    console::Print(std::string(85, 'x'));
    EXPECT_EQ(console::CursorRow(), 2);
    EXPECT_EQ(console::CursorColumn(), 6);
    console::PrintLine("");
    console::PrintLine(std::string(80, 'y'));  // exactly a row: no empty row after it
    console::Print("z");
  });
  ExpectText(1, 1, std::string(80, 'x'));
  ExpectText(2, 1, "xxxxx ");
  ExpectText(3, 1, std::string(80, 'y'));
  ExpectText(4, 1, "z ");
}

TEST_F(ConsoleScreen, TextScrollsUnderTheKeyRowOrFillsTheScreen) {
  const struct {
    const char* name;
    console::FunctionKeyTable keys;
    int lastRow;  // of the text area
    std::string row25;
  } cases[] = {
      {"rows 1 to 24 under the key row", kTwoKeys, 24, "F1 \xA4    F2      F3 \xA0    F4      F5      "},
      {"all 25 rows without keys", {}, 25, "last "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh machine, or the screen of the case before would show through.
    UseMachine(DefaultSettings());
    RunConsole(
        [] {
          for (int i = 1; i <= 30; ++i) console::PrintLine("line " + std::to_string(i));
          console::Print("last");
        },
        c.keys);
    ExpectText(1, 1, "line " + std::to_string(32 - c.lastRow) + " ");
    ExpectText(c.lastRow - 1, 1, "line 30 ");
    ExpectText(c.lastRow, 1, "last ");
    EXPECT_EQ(Machine().CursorRow(), c.lastRow);
    EXPECT_EQ(Machine().CursorColumn(), 5);
    ExpectText(25, 1, c.row25);
  }
}

TEST_F(ConsoleScreen, ClearAndMoveLeaveTheKeyRow) {
  RunConsole(
      [] {
        console::PrintLine("gone");
        console::ClearScreen();
        EXPECT_EQ(console::CursorRow(), 1);
        EXPECT_EQ(console::CursorColumn(), 1);
        console::MoveCursor(10, 27);
        console::Print("here");
        console::PrintNumber(3);
        // Ends up at row 24, column 80, not in the key row. Filling that last cell must not
        // scroll, as "here" is still expected in row 10.
        console::MoveCursor(30, 90);  // brought to the nearest edge
        console::Print("!");
      },
      kTwoKeys);
  ExpectText(1, 1, "    ");
  ExpectText(10, 27, "here 3 ");
  ExpectText(24, 80, "!");
  ExpectText(25, 1, "F1 \xA4");
}

// Ten slots of eight cells fill the row, so F8 starts at column 7 * 8 + 1 = 57. Only the key's
// text is in reverse video (0x70).
TEST_F(ConsoleScreen, KeyRowShowsEachKeyInItsSlot) {
  RunConsole([] {}, kTwoKeys);
  ExpectAttr(25, 1, 0x07, 3, "the key's name");
  ExpectAttr(25, 4, 0x70, 1, "the key's text");
  ExpectText(25, 57, "F8      F9      F10     ");
}

TEST_F(ConsoleScreen, NoKeysAssignedLeavesRowTwentyFiveBlank) {
  RunConsole([] {});
  ExpectText(25, 1, std::string(80, ' '));
}

}  // namespace
