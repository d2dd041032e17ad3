/*
 * Tests line, text and number entry with keys queued on the headless machine before the console
 * starts. The entry calls in the body then take the keys in order, each up to its Enter, so the
 * typed keys and the calls have to match. Afterwards the tests compare the returned values with
 * what is left on the screen and where the cursor stands.
 */
#include <gtest/gtest.h>

#include <string>

#include "pc/keyboard.h"
#include "tests/console/console_test.h"

namespace {

using console_test::ConsoleTest;
namespace scan = pc::scan;

class ConsoleEntry : public ConsoleTest {};

// The line grows from "hlo" to "helo", "helo!", "elo!" and "Helo!". The x goes in before the o and
// out again.
TEST_F(ConsoleEntry, EditingKeysChangeTheLine) {
  Type("hlo");
  Press(scan::Left);
  Press(scan::Left);
  Type("e");
  Press(scan::End);
  Type("!");
  Press(scan::Home);
  Press(scan::Del);
  Type("H");
  Press(scan::Right);
  Press(scan::Right);
  Type("x\b");   // typed and taken back
  // 224 is also the code of alpha (\xE0), so the key has to be told by its scan code; taken as a
  // character it would end up in the line.
  Press(scan::Left, 224);  // the grey Left key
  // The cursor stands inside the word here, yet Enter returns the whole line.
  Type("\r");
  std::string line;
  RunConsole([&] { line = console::LineEntry(); });
  EXPECT_EQ(line, "Helo!");
  ExpectText(1, 1, "Helo! ");
  EXPECT_EQ(Machine().CursorRow(), 2);
  EXPECT_EQ(Machine().CursorColumn(), 1);
}

// The key table starts with F1, so its tenth text belongs to F10. An empty text adds nothing to
// the line.
TEST_F(ConsoleEntry, FunctionKeysAndTypedCharactersGoIn) {
  Press(scan::F1);
  Press(scan::F2);   // nothing assigned
  Press(scan::F3);
  Type("\xA2");      // a typed accented letter (ó)
  Type("\xE0");      // alpha typed as a character
  Press(scan::F10);
  Type("\x1B\t\r");  // Esc and Tab type nothing
  std::string line;
  RunConsole([&] { line = console::LineEntry(); }, {"\xA4", "", "\xA0", "", "", "", "", "", "", "\xA8"});
  EXPECT_EQ(line, "\xA4\xA0\xA2\xE0\xA8");
}

TEST_F(ConsoleEntry, TheEnterKeyEndsTheLineWhateverItsCharacter) {
  Type("ab");
  Press(scan::Enter, '\n');  // Ctrl+Enter, and the keypad Enter as tmux sends it
  Type("cd");
  Press(scan::Enter, '\r');
  constexpr std::uint8_t kScanJ = 36;
  Press(kScanJ, '\n');       // Ctrl+J types nothing
  Type("\r");
  // The start value "unset" tells an empty line that was returned from a call that never came back
  // with one.
  std::string first, second, third = "unset";
  RunConsole([&] {
    first = console::LineEntry();
    second = console::LineEntry();
    third = console::LineEntry();
  });
  EXPECT_EQ(first, "ab");
  EXPECT_EQ(second, "cd");
  EXPECT_EQ(third, "");
}

// Only the returned text is trimmed; the screen keeps the blanks as typed. The comma is an
// ordinary character and does not split the entry.
TEST_F(ConsoleEntry, TextEntryDropsOuterBlanksAndLineEntryKeepsAll) {
  Type("  a, b  \r");
  Type("  a, b  \r");
  Type("\r");
  std::string text, line, empty = "unset";
  RunConsole([&] {
    text = console::TextEntry("Prompt  ");
    line = console::LineEntry();
    empty = console::TextEntry("Again ");
  });
  EXPECT_EQ(text, "a, b");
  EXPECT_EQ(line, "  a, b  ");
  EXPECT_EQ(empty, "");
  ExpectText(1, 1, "Prompt    a, b   ");
  ExpectText(2, 1, "  a, b   ");
  ExpectText(3, 1, "Again  ");
}

TEST_F(ConsoleEntry, TheQuestionFormAsksWithAQuestionMark) {
  Type("x\rx\r");
  RunConsole([] {
    console::TextEntry("Go on ", console::EntryForm::Question);
    console::TextEntry("Go on ", console::EntryForm::Plain);
  });
  ExpectText(1, 1, "Go on ? x ");
  ExpectText(2, 1, "Go on x ");
}

// The first call uses up three lines, "abc", "1abc" and "4.4", and writes a message row and a new
// prompt after each refusal. The second gets the bare Enter, which counts as 0.
TEST_F(ConsoleEntry, NumberEntryRefusesWhatIsNoNumber) {
  Type("abc\r1abc\r4.4\r\r");
  double first = -1, second = -1;
  RunConsole([&] {
    first = console::NumberEntry("Number  ");
    second = console::NumberEntry("Number  ");
  });
  EXPECT_EQ(first, 4.4);
  EXPECT_EQ(second, 0) << "Enter alone";
  ExpectText(1, 1, "Number  abc ");
  ExpectText(2, 1, std::string(console::kNotANumber) + " ");
  ExpectText(3, 1, "Number  1abc ");
  ExpectText(4, 1, std::string(console::kNotANumber) + " ");
  ExpectText(5, 1, "Number  4.4 ");
  ExpectText(6, 1, "Number   ");
}

TEST_F(ConsoleEntry, ALongLineGoesOnInTheNextRowAndScrollsAtTheBottom) {
  const console::FunctionKeyTable kKeyRow = {"\xA4"};  // the text area ends at row 24
  Type(std::string(20, 'a') + "\r");
  Type(std::string(10, 'b') + "\r");
  RunConsole(
      [this] {
        console::TextEntry(std::string(70, '.'));
        EXPECT_EQ(console::CursorRow(), 3);
        ExpectText(1, 71, std::string(10, 'a'));
        ExpectText(2, 1, std::string(10, 'a') + " ");
        console::MoveCursor(24, 1);
        console::TextEntry(std::string(75, ','));
      },
      kKeyRow);
  // Row 24 had room for five of the ten letters. The sixth scrolls the text up one row and Enter
  // scrolls it once more, so the prompt ends in row 22.
  ExpectText(22, 1, std::string(75, ',') + "bbbbb");
  ExpectText(23, 1, "bbbbb ");
  ExpectText(24, 1, "  ");
  EXPECT_EQ(Machine().CursorRow(), 24);
}

// Five letters fit after the 75 dots and ten go to row 2. Ten backspaces empty that row again, and
// Enter then moves to row 2, not past it.
TEST_F(ConsoleEntry, BackspaceOverARowBreakBlanksTheCellsLeft) {
  Type(std::string(15, 'a'));
  Type("\b\b\b\b\b\b\b\b\b\b\r");
  std::string text;
  RunConsole([&] { text = console::TextEntry(std::string(75, '.')); });
  EXPECT_EQ(text, "aaaaa");
  ExpectText(1, 76, "aaaaa");
  ExpectText(2, 1, std::string(80, ' '));
  EXPECT_EQ(Machine().CursorRow(), 2);
}

// 300 characters are typed. Those beyond the limit are dropped, and Enter still ends the full
// line.
TEST_F(ConsoleEntry, TakesAtMost255Characters) {
  for (int i = 0; i < 30; ++i) Type(std::string(10, 'x'));
  Type("\r");
  std::string line;
  RunConsole([&] { line = console::LineEntry(); });
  EXPECT_EQ(line, std::string(console::kMaxEntryLength, 'x'));
}

}  // namespace
