/*
 * Opens message boxes and menus on the simulated screen and checks where they are placed, how they
 * are drawn and how they answer keys. Keys are queued before the call that waits for them; those
 * typed slowly arrive while it waits, those typed at once are discarded as type-ahead. A menu is
 * opened with MenuOpen, which fills in its record, and MenuSelect then works on that same record.
 * The last key is left in LastChar and LastScan, which is how a caller tells a choice from a
 * cancel.
 */
#include <string>

#include "lexor/screen/popup.h"
#include "lexor/screen/text.h"
#include "pc/keyboard.h"
#include "tests/lexor/screen/toolkit_test.h"
#include "tests/support/concat.h"

namespace lexor {

namespace {

class PopupTest : public ToolkitTest {};

// Only the first line has the wanted length; the others are three characters long. The entries
// after count stay empty and so end the text, which means that longest must be at least 3 to be
// the longest line.
MessageText LinesOf(int count, std::size_t longest) {
  MessageText text;
  for (int i = 0; i < count; ++i) text[static_cast<std::size_t>(i)] = std::string(i == 0 ? longest : 3, 'm');
  return text;
}

TEST_F(PopupTest, MessageBoxPlacement) {
  struct Case {
    const char* name;
    std::uint8_t row, col;
    int lines;
    std::size_t longest;
    int top, left;
  };
  // A row or column of 0 asks for centring. The box is lines + 2 high and longest + 4 wide. For 4
  // lines of 30 the top is (25 - 6) / 2 = 9 and the left edge is (80 - 34) / 2 + 1 = 24.
  const Case cases[] = {
      {"4 lines of 30, centred", 0, 0, 4, 30, 9, 24},
      {"20 lines start at row 1", 0, 0, 20, 10, 1, 34},
      {"longest line of 70", 0, 0, 3, 70, 10, 4},
      {"centred vertically at a fixed column", 0, 40, 2, 8, 10, 40},
      {"at a fixed row, centred across", 3, 0, 2, 8, 3, 35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseAdapter(pc::Adapter::Vga);
    DrawMessageText(c.row, c.col, 0x4F, LinesOf(c.lines, c.longest));
    const int height = c.lines + 2;
    const int width = static_cast<int>(c.longest) + 4;
    const int bottom = c.top + height - 1;
    const int right = c.left + width - 1;
    // 201, 187, 200 and 188 are the corners of a double frame.
    EXPECT_EQ(Machine().Char(c.top, c.left), 201);
    EXPECT_EQ(Machine().Char(c.top, right), 187);
    EXPECT_EQ(Machine().Char(bottom, c.left), 200);
    EXPECT_EQ(Machine().Char(bottom, right), 188);
    if (c.left > 1) {
      EXPECT_EQ(Machine().Char(c.top, c.left - 1), ' ');
    }
    ExpectText(c.top + 1, c.left + 1, test_support::Concat(" ", std::string(c.longest, 'm'), " "));
    ExpectAttr(c.top + 1, c.left, 0x4F, width);
    if (right < 80) ExpectAttr(c.top + 1, right + 1, 8, 2, "right shadow");
    // The bottom shadow starts two columns in and is as wide as the box, unless column 80 cuts it:
    // from column left + 2 there are 79 - left columns to the edge.
    if (bottom < 25) ExpectAttr(bottom + 1, c.left + 2, 8, std::min(width, 79 - c.left), "bottom shadow");
  }
}

TEST_F(PopupTest, MessageTextEndsAtTheFirstEmptyLine) {
  MessageText text{{"one", "two", "", "hidden"}};
  DrawMessageText(0, 0, 0x1F, text);
  // Two lines: a box of 4 rows at row (25 - 4) div 2 = 10.
  ExpectText(11, (80 - 5) / 2 + 2, "one");
  // The box is 3 + 4 = 7 wide and starts in column 37, its text in column 39. Had the hidden line
  // been measured as well, the box would be 10 wide and start in column 36.
  ExpectText(12, (80 - 5) / 2 + 2, "two");
  EXPECT_EQ(Machine().Char(13, (80 - 5) / 2), 200);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(Machine().Row(row).find("hidden"), std::string::npos);
}

// The closing set holds characters. What is left in LastChar is the upper-case form, and keysLeft
// counts the keys typed after the one that closed the box.
struct BoxCase {
  const char* name;
  std::string keys;   // typed in order
  KeySet closing;
  std::uint8_t lastChar, lastScan;
  std::size_t keysLeft;
};

TEST_F(PopupTest, MessageBoxWaitsForItsKeysAndRestoresTheScreen) {
  const KeySet yesNo{'N', 'Y', 'n', 'y'};
  const BoxCase cases[] = {
      {"lower-case answer comes back upper-case", "n", yesNo, 'N', 49, 0},
      {"capital answer", "Y", yesNo, 'Y', 21, 0},
      {"other keys are ignored", "xq\ry", yesNo, 'Y', 21, 0},
      {"Esc always closes", "a\x1b" "y", yesNo, 27, 1, 1},
      {"space", " ", KeySet{' '}, ' ', 57, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseAdapter(pc::Adapter::Vga);
    // The box covers rows 11 to 13 from column 33 on, so it hides part of this text and has to
    // bring it back.
    WriteText(12, 30, 0x2E, "under the box");
    const pc::ScreenBuffer before = Screen();
    TypeSlowly(c.keys);
    const int beepsBefore = Beeps();
    MessageBox(0, 0, 0x4F, {{"Really stop?"}}, c.closing);
    EXPECT_EQ(LastChar, c.lastChar);
    EXPECT_EQ(LastScan, c.lastScan);
    EXPECT_EQ(Machine().KeysLeft(), c.keysLeft);
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(Beeps(), beepsBefore) << "ignored keys make no sound";
  }
}

TEST_F(PopupTest, MessageBoxDiscardsAKeyTypedAhead) {
  // If the waiting "y" were not thrown away, it would answer a question the user has not seen yet.
  Machine().Type("y");  // waiting before the box opens
  TypeSlowly("n");
  MessageBox(0, 0, 0x4F, {{"Sure?"}}, KeySet{'N', 'Y', 'n', 'y'});
  EXPECT_EQ(LastChar, 'N');
}

// With 0 in the set the box waits for no key: the last key reads as 0 and the three typed ones are
// still there for the next reader.
TEST_F(PopupTest, MessageBoxWithZeroInItsKeySetClosesAtOnce) {
  TypeSlowly("abc");
  MessageBox(0, 0, 0x1F, {{"Loading"}}, KeySet{0});
  EXPECT_EQ(LastChar, 0);
  EXPECT_EQ(LastScan, 0);
  EXPECT_EQ(Machine().KeysLeft(), 3u);
}

TEST_F(PopupTest, MessageBoxIsDrawnWhileItWaits) {
  RunUntilScriptEnds([] { MessageBox(0, 0, 0x4F, {{"Wait here"}}, KeySet{'Y'}); });
  ExpectText(12, 35, " Wait here ");
  ExpectAttr(12, 35, 0x4F, 11);
}

// Each item is 20 characters wide, blanks included, and its first letter becomes its hotkey. No
// row or column is given, so MenuOpen centres the menu.
MenuRecord MainMenu() {
  return MenuRecord{.title = " Main Menu ",
                    .items = {"  Learn the words   ", "  Take a test       ", "  Help              ",
                              "  Exit to DOS       "},
                    .frameStyle = 1};
}

TEST_F(PopupTest, MenuOpenCentresAndDrawsTheMenu) {
  MenuRecord menu = MainMenu();
  for (auto& item : menu.items) {
    // An odd width tests the rounding: the menu is 21 + 4 = 25 wide, and (80 - 25) / 2 gives
    // column 27.
    if (!item.empty()) item += " ";  // 21 characters
  }
  MenuOpen(menu);
  EXPECT_EQ(menu.itemCount, 4);
  // Four items need 8 rows: two borders, a blank row above and below the items, and the items
  // themselves. (25 - 8) / 2 gives row 8.
  EXPECT_EQ(menu.topRow, 8);
  EXPECT_EQ(menu.leftColumn, 27);
  // 27 + (25 - 11) / 2 = 34. The title itself is drawn one column further left, from column 33.
  EXPECT_EQ(menu.titleColumn, 34);
  EXPECT_EQ((std::array<std::uint8_t, 4>{menu.hotkeys[0], menu.hotkeys[1], menu.hotkeys[2], menu.hotkeys[3]}),
            (std::array<std::uint8_t, 4>{'L', 'T', 'H', 'E'}));
  ExpectText(8, 27, "\xC9\xCD\xCD\xCD\xCD\xCD Main Menu \xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
  ExpectAttr(8, 33, 0x1F, 11);
  ExpectAttr(8, 27, MenuColour, 6);
  ExpectText(9, 27, test_support::Concat("\xBA", std::string(23, ' '), "\xBA"));
  ExpectText(10, 29, "  Learn the words    ");
  ExpectAttr(10, 29, HighlightColour, 21);
  ExpectAttr(10, 28, MenuColour);
  ExpectAttr(11, 29, MenuColour, 21);
  ExpectText(13, 29, "  Exit to DOS        ");
  ExpectText(15, 27, "\xC8");
  ExpectAttr(9, 52, 8, 2);
  ExpectAttr(16, 29, 8, 25);
}

TEST_F(PopupTest, MenuOpenKeepsAGivenPlaceAndASingleFrame) {
  struct Case {
    const char* name;
    std::uint8_t left;
    int titleStart;
  };
  // 24 columns and a 40-character title: the title column is left + (24 - 40) div 2.
  const Case cases[] = {
      {"a wide title starts left of the box", 20, 20 - 8 - 1},
      {"but not left of column 1", 5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseAdapter(pc::Adapter::Vga);
    MenuRecord menu = MainMenu();
    menu.frameStyle = 0;
    menu.topRow = 3;
    menu.leftColumn = c.left;
    menu.title = "A title much wider than the box it names";
    MenuOpen(menu);
    EXPECT_EQ(Machine().Char(3 + 7, c.left), 192);
    EXPECT_EQ(Machine().Char(4, c.left), 179);
    ExpectText(3, c.titleStart, "A title much");
    ExpectAttr(3, c.titleStart, 0x13, 40);
    EXPECT_EQ(menu.topRow, 3);
    EXPECT_EQ(menu.leftColumn, c.left);
    // Opening the same record again must not centre it anew, since its row and column are already
    // set.
    MenuOpen(menu);
    EXPECT_EQ(menu.leftColumn, c.left) << "a placed menu stays where it is";
  }
}

// The row an item sits on and whether it is highlighted.
int HighlightedItem(const MenuRecord& menu, pc::headless::HeadlessMachine& machine) {
  // Gives 0 when no item is highlighted and -1 when more than one is, so a highlight left behind
  // fails the comparison too. Only the first cell of an item is looked at; item 1 is two rows
  // below the top of the menu.
  int highlighted = 0;
  for (int item = 1; item <= menu.itemCount; ++item) {
    const std::uint8_t attr = machine.Attr(menu.topRow + item + 1, menu.leftColumn + 2);
    if (attr == HighlightColour) highlighted = highlighted == 0 ? item : -1;
  }
  return highlighted;
}

TEST_F(PopupTest, MenuSelectMovesAndChooses) {
  struct Case {
    const char* name;
    std::uint8_t startItem;
    std::vector<pc::KeyPress> keys;
    std::uint8_t chosen, lastScan;
  };
  const pc::KeyPress up{0, 72}, down{0, 80}, enter{13, 28}, esc{27, 1}, f1{0, 59};
  // Esc does not put the old item back: after Down from item 2 the record says 3, and only scan
  // code 1 tells that nothing was chosen. A small hotkey letter just moves the highlight and still
  // needs Enter.
  const Case cases[] = {
      {"Down on the last item wraps to the first", 4, {down, enter}, 1, 28},
      {"Up on the first item wraps to the last", 1, {up, enter}, 4, 28},
      {"Esc cancels", 2, {down, esc}, 3, 1},
      {"F1 asks for help", 1, {f1}, 1, 59},
      {"a hotkey moves and waits", 1, {pc::KeyForCharacter('t'), enter}, 2, 28},
      {"a letter without an item changes nothing", 3, {pc::KeyForCharacter('x'), enter}, 3, 28},
      {"the current item's own hotkey keeps it", 3, {pc::KeyForCharacter('h'), enter}, 3, 28},
      {"grey keys as keypad keys", 1, {{224, 80}, {224, 80}, enter}, 3, 28},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseAdapter(pc::Adapter::Vga);
    MenuRecord menu = MainMenu();
    menu.currentItem = c.startItem;
    MenuOpen(menu);
    for (const auto& key : c.keys) PressSlowly(key.scan, key.ch);
    MenuSelect(menu);
    EXPECT_EQ(menu.currentItem, c.chosen);
    EXPECT_EQ(LastScan, c.lastScan);
    EXPECT_EQ(HighlightedItem(menu, Machine()), c.chosen);
    EXPECT_EQ(Machine().KeysLeft(), 0u);
  }
}

TEST_F(PopupTest, AShiftedHotkeyChoosesAtOnce) {
  MenuRecord menu = MainMenu();
  MenuOpen(menu);
  TypeSlowly("T");
  MenuSelect(menu);
  EXPECT_EQ(menu.currentItem, 2);
  // The call ends as if Enter had been pressed, with scan code 28, while LastChar keeps the
  // letter.
  EXPECT_EQ(LastScan, 28);
  EXPECT_EQ(LastChar, 'T');
}

TEST_F(PopupTest, AShiftedLetterWithoutAnItemDoesNotChoose) {
  MenuRecord menu = MainMenu();
  MenuOpen(menu);
  TypeSlowly("X");
  // MenuSelect goes on waiting after this key, so it only ends because the script does.
  RunUntilScriptEnds([&] { MenuSelect(menu); });
  EXPECT_EQ(menu.currentItem, 1);
}

TEST_F(PopupTest, DuplicateHotkeysTakeTurnsFromTheCurrentItem) {
  MenuRecord menu{.items = {"Save", "Show", "Quit", "Sort"}};
  menu.currentItem = 2;
  MenuOpen(menu);
  // The search starts after the current item and wraps round, passing over "Quit": from 2 to 4,
  // then 1, 2 and 4 again. Each round is a new call, so the record must hold the new item while
  // the menu still waits.
  const int expected[] = {4, 1, 2, 4};
  for (const int item : expected) {
    TypeSlowly("s");
    RunUntilScriptEnds([&] { MenuSelect(menu); });
    EXPECT_EQ(menu.currentItem, item);
    EXPECT_EQ(HighlightedItem(menu, Machine()), item);
  }
}

TEST_F(PopupTest, AKeyTypedBeforeTheMenuIsDiscarded) {
  MenuRecord menu = MainMenu();
  MenuOpen(menu);
  // Were this Esc not discarded, the menu would end at once on item 1 with scan code 1.
  Machine().Press(pc::scan::Esc, 27);
  PressSlowly(pc::scan::Down);
  PressSlowly(pc::scan::Enter, 13);
  MenuSelect(menu);
  EXPECT_EQ(menu.currentItem, 2);
  EXPECT_EQ(LastScan, 28);
}

// Each key rewrites the item it leaves and the item it reaches, nothing else.
TEST_F(PopupTest, MenuSelectRedrawsTwoItemsPerKey) {
  MenuRecord menu = MainMenu();
  MenuOpen(menu);
  const pc::ScreenBuffer opened = Screen();
  // Covers the items with X in another colour, so that a row MenuSelect writes can be told from
  // one it leaves alone.
  for (int item = 1; item <= 4; ++item) {
    WriteText(static_cast<std::uint8_t>(menu.topRow + item + 1), static_cast<std::uint8_t>(menu.leftColumn + 2), 0x0E,
              std::string(20, 'X'));
  }
  PressSlowly(pc::scan::Down);
  RunUntilScriptEnds([&] { MenuSelect(menu); });

  const int firstRow = menu.topRow + 2;
  const int itemCol = menu.leftColumn + 2;
  ExpectText(firstRow, itemCol, "  Learn the words   ");
  ExpectAttr(firstRow, itemCol, MenuColour, 20);
  ExpectText(firstRow + 1, itemCol, "  Take a test       ");
  ExpectAttr(firstRow + 1, itemCol, HighlightColour, 20);
  for (int row = firstRow + 2; row <= firstRow + 3; ++row) {
    ExpectText(row, itemCol, std::string(20, 'X'), "not redrawn");
    ExpectAttr(row, itemCol, 0x0E, 20);
  }
  // Everything outside the item rows is as the menu was opened.
  const pc::ScreenBuffer now = Screen();
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      const bool itemCell = row >= firstRow && row <= firstRow + 3 && col >= itemCol && col < itemCol + 20;
      // A cell is two bytes, the character and then its attribute, so row 2, column 3 is at (80 +
      // 2) * 2 = 164.
      const std::size_t at = static_cast<std::size_t>(((row - 1) * 80 + col - 1) * 2);
      if (!itemCell) {
        EXPECT_EQ(now[at], opened[at]) << row << "," << col;
        EXPECT_EQ(now[at + 1], opened[at + 1]) << row << "," << col;
      }
    }
  }
}

TEST_F(PopupTest, MenuRedrawMovesTheHighlight) {
  MenuRecord menu = MainMenu();
  MenuOpen(menu);
  menu.currentItem = 3;
  MenuRedraw(menu);
  // Item 1 was highlighted when the menu opened. If the redraw left it so, the result would be -1
  // and not 3.
  EXPECT_EQ(HighlightedItem(menu, Machine()), 3);
}

}  // namespace

}  // namespace lexor
