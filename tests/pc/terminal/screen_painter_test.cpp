// The screen painter: what reaches the terminal, write by write, for the
// pictures the machine shows.
#include "pc/terminal/screen_painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/code_page.h"

namespace pc::terminal {
namespace {

// Attribute bytes as the PC's text screen keeps them: background in the high four bits, foreground
// in the low four. 0x1F is background 1, blue, with foreground 15, bright white.
constexpr std::uint8_t kGreyOnBlack = 0x07;
constexpr std::uint8_t kWhiteOnBlue = 0x1F;
// Switches the terminal's synchronized update mode on, and kEnd switches it off. Each is 8 bytes,
// so the pair around one letter makes 17.
constexpr const char* kBegin = "\x1b[?2026h";
constexpr const char* kEnd = "\x1b[?2026l";

std::string Printable(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    if (c == '\x1b') {
      text += "\\e";
    } else {
      text += c;
    }
  }
  return text;
}

// The search resumes one character after each match, so overlapping matches count separately: "aa"
// is found twice in "aaa".
std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A failed lookup is reported through EXPECT_TRUE, and value_or then supplies an empty
// description, so the test goes on to fail instead of reading an empty optional.
TerminalDescription Xterm() {
  std::string error;
  std::optional<TerminalDescription> terminal = DescribeTerminal("xterm-256color", error);
  EXPECT_TRUE(terminal) << error;
  return terminal.value_or(TerminalDescription{});
}

// A painter whose writes are kept, and the picture the machine shows.
class ScreenPainterTest : public ::testing::Test {
 protected:
  // Each cell is two bytes, character then attribute, hence the step of 2. Starting from grey
  // spaces gives a blank screen whose colours match Put's default.
  ScreenPainterTest() {
    for (std::size_t i = 0; i < cells_.size(); i += 2) {
      cells_[i] = ' ';
      cells_[i + 1] = kGreyOnBlack;
    }
  }

  // The callback appends a copy of each write to writes_, so a test can look at the bytes after
  // the call has ended. It captures the fixture, so a painter must not outlive it; the tests keep
  // theirs as locals.
  ScreenPainter MakePainter(TerminalDescription terminal, ScreenPainter::Size size = {25, 80}, bool takeOver = false) {
    return ScreenPainter(
        std::move(terminal), Palette::Sixteen, [this](std::string_view bytes) { writes_.emplace_back(bytes); }, size,
        takeOver);
  }
  // Changes only the fixture's cells; the painter learns of it at the next Show(View()). With 80
  // columns, row 9, column 39 lands at byte (9 * 80 + 39) * 2 = 1518. The offset isn't checked, so
  // callers must stay on the screen, and text that passes the last column runs on into the next
  // row.
  void Put(int row, int column, std::string_view text, std::uint8_t attr = kGreyOnBlack) {
    for (const char c : text) {
      const auto offset = static_cast<std::size_t>((row * kScreenColumns + column++) * 2);
      cells_[offset] = static_cast<std::uint8_t>(c);
      cells_[offset + 1] = attr;
    }
  }
  ScreenView View() const { return {cells_, cursorRow_, cursorColumn_, cursor_, false}; }
  // The writes since the last call.
  std::vector<std::string> Writes() { return std::exchange(writes_, {}); }

  ScreenBuffer cells_{};
  int cursorRow_ = 0, cursorColumn_ = 0;
  CursorLook cursor_ = CursorLook::Normal;
  std::vector<std::string> writes_;
};

TEST_F(ScreenPainterTest, TheFirstPictureIsClearedAndDrawnWholeInOneWrite) {
  const TerminalDescription xterm = Xterm();
  ScreenPainter painter = MakePainter(xterm);
  EXPECT_TRUE(Writes().empty()) << "nothing to show before the first picture";
  Put(0, 0, "top left");
  Put(24, 70, "bottom end", kWhiteOnBlue);
  painter.Show(View());
  const std::vector<std::string> writes = Writes();
  ASSERT_EQ(writes.size(), 1u);
  // Attributes are reset before clearing because many terminals fill a cleared screen with the
  // current background colour.
  EXPECT_TRUE(writes[0].starts_with(xterm.normal + xterm.clear)) << Printable(writes[0]);
  EXPECT_NE(writes[0].find("top left"), std::string::npos);
  EXPECT_NE(writes[0].find("bottom end"), std::string::npos);
  // PC blue is colour 1 but ANSI blue is 4, hence 44. The ten blue cells, columns 70 to 79, must
  // share one change of background.
  EXPECT_EQ(Count(writes[0], "\x1b[44m"), 1u) << "one colour change for the blue run: " << Printable(writes[0]);
}

TEST_F(ScreenPainterTest, APictureThatChangesNothingSendsNothing) {
  ScreenPainter painter = MakePainter(Xterm());
  Put(3, 5, "same");
  painter.Show(View());
  // Drops the first full picture, so that the check below sees only what the repeated calls send.
  Writes();
  for (int i = 0; i < 3; ++i) painter.Show(View());
  EXPECT_TRUE(Writes().empty());
}

TEST_F(ScreenPainterTest, OnlyTheChangedCellsAreSentInOneWrite) {
  ScreenPainter painter = MakePainter(Xterm());
  painter.Show(View());
  Writes();
  Put(9, 39, "x");
  Put(19, 10, "two", kWhiteOnBlue);
  painter.Show(View());
  const std::vector<std::string> writes = Writes();
  ASSERT_EQ(writes.size(), 1u);
  // Terminal positions count from 1, so row 9, column 39 becomes 10;40. The x follows at once
  // because its grey is already the current colour; for the blue text below, position and letters
  // are looked for separately, as a colour change may stand between them.
  EXPECT_NE(writes[0].find("\x1b[10;40Hx"), std::string::npos) << Printable(writes[0]);
  EXPECT_NE(writes[0].find("\x1b[20;11H"), std::string::npos) << Printable(writes[0]);
  EXPECT_NE(writes[0].find("two"), std::string::npos) << Printable(writes[0]);
  // Far below the 2000 cells of a full redraw, so falling back to one fails here.
  EXPECT_LT(writes[0].size(), 60u) << Printable(writes[0]);
}

TEST_F(ScreenPainterTest, TheCursorAloneIsMovedOrHidden) {
  const TerminalDescription xterm = Xterm();
  ScreenPainter painter = MakePainter(xterm);
  painter.Show(View());
  Writes();
  cursorRow_ = 4;
  cursorColumn_ = 7;
  painter.Show(View());
  // Compares the whole list of writes: the move must come alone, with no cells redrawn and no
  // cursor shape sent again.
  EXPECT_EQ(Writes(), std::vector<std::string>{"\x1b[5;8H"});
  cursor_ = CursorLook::Hidden;
  painter.Show(View());
  EXPECT_EQ(Writes(), std::vector<std::string>{xterm.cursorHidden});
}

TEST_F(ScreenPainterTest, EveryWriteIsOneSynchronizedUpdateWhereTheTerminalHasThem) {
  TerminalDescription terminal = Xterm();
  terminal.beginUpdate = kBegin;
  terminal.endUpdate = kEnd;
  ScreenPainter painter = MakePainter(terminal);
  // Each frame puts five letters just right of the last, at columns 0, 5, 10, 15 and 20, so each
  // Show has something new to send. The sixth Show, after the loop, changes nothing and must add
  // no write, not even an empty pair of begin and end.
  for (int frame = 0; frame < 5; ++frame) {
    Put(10, frame * 5, "frame", kWhiteOnBlue);
    painter.Show(View());
  }
  painter.Show(View());
  const std::vector<std::string> writes = Writes();
  ASSERT_EQ(writes.size(), 5u);
  for (const std::string& write : writes) {
    EXPECT_TRUE(write.starts_with(kBegin)) << Printable(write);
    EXPECT_TRUE(write.ends_with(kEnd)) << Printable(write);
    EXPECT_EQ(Count(write, kBegin), 1u);
  }
  // Without them, no such mode is sent.
  ScreenPainter plain = MakePainter(Xterm());
  plain.Show(View());
  EXPECT_EQ(Writes()[0].find("2026"), std::string::npos);
}

// Only a write that could be seen half done is a synchronized update: a
// typed letter costs its one byte, not 17.
TEST_F(ScreenPainterTest, OnlyWritesThatCanTearAreSynchronized) {
  TerminalDescription terminal = Xterm();
  terminal.beginUpdate = kBegin;
  terminal.endUpdate = kEnd;
  ScreenPainter painter = MakePainter(terminal);
  cursorRow_ = 5;
  cursorColumn_ = 10;
  painter.Show(View());
  std::vector<std::string> writes = Writes();
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_TRUE(writes[0].starts_with(kBegin)) << "the first picture, cleared and drawn whole";

  struct Step {
    const char* name;
    int row, column;         // where text goes, -1 for none
    const char* text;
    int cursorRow, cursorColumn;
    bool synchronized;
  };
  // The steps build on one another: each starts from the screen and cursor the one before left.
  // The first letter moves the cursor from 10 to 11 and the next four move it to 15, just where
  // printing leaves it. Reordering or removing a step changes what the later ones send.
  const Step steps[] = {
      {"a typed letter at the cursor", 5, 10, "a", 5, 11, false},
      {"four more", 5, 11, "bcde", 5, 15, false},
      {"the cursor alone", -1, 0, "", 5, 3, false},
      {"a word of five letters elsewhere", 9, 0, "hello", 5, 3, true},
      {"a letter in two places", 12, 0, "x", 5, 4, true},
      {"a letter, the cursor elsewhere", 5, 3, "y", 20, 0, true},
  };
  for (const Step& step : steps) {
    if (step.row >= 0) Put(step.row, step.column, step.text);
    // The second letter hangs on the step's name, so the text here and in the table must change
    // together. Without it the step would no longer touch two places.
    if (std::string_view(step.name) == "a letter in two places") Put(5, 3, "z");
    cursorRow_ = step.cursorRow;
    cursorColumn_ = step.cursorColumn;
    painter.Show(View());
    writes = Writes();
    ASSERT_EQ(writes.size(), 1u) << step.name;
    EXPECT_EQ(writes[0].starts_with(kBegin) && writes[0].ends_with(kEnd), step.synchronized)
        << step.name << ": " << Printable(writes[0]);
    if (!step.synchronized) {
      EXPECT_EQ(writes[0].find("2026"), std::string::npos) << step.name;
    }
  }
  // Parks the cursor just after "bcde" in a picture of its own. The letter then needs no move
  // before it, and since printing it takes the cursor to column 16 by itself, none after it
  // either.
  cursorRow_ = 5;
  cursorColumn_ = 15;
  painter.Show(View());
  Writes();
  Put(5, 15, "f");
  cursorColumn_ = 16;
  painter.Show(View());
  EXPECT_EQ(Writes(), std::vector<std::string>{"f"}) << "a typed letter is one byte";
}

TEST_F(ScreenPainterTest, ATerminalTooSmallGetsTheNoticeUntilItIsLargeEnough) {
  const TerminalDescription xterm = Xterm();
  // The size is given as rows, then columns, while the notice names the width first: {20, 60}
  // reads "60 x 20". The notice is sent on construction, before any Show.
  ScreenPainter painter = MakePainter(xterm, {20, 60});
  EXPECT_TRUE(painter.TooSmall());
  std::vector<std::string> writes = Writes();
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_NE(writes[0].find("This terminal is 60 x 20."), std::string::npos) << Printable(writes[0]);
  EXPECT_NE(writes[0].find("Please make the window larger."), std::string::npos);
  Put(0, 0, "hidden");
  painter.Show(View());
  EXPECT_TRUE(Writes().empty()) << "pictures wait while the notice shows";

  // Resize draws by itself: the picture passed to Show while the notice was up has been kept, and
  // no further Show is needed.
  painter.Resize({25, 80});
  EXPECT_FALSE(painter.TooSmall());
  writes = Writes();
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_TRUE(writes[0].starts_with(xterm.normal + xterm.clear)) << Printable(writes[0]);
  EXPECT_NE(writes[0].find("hidden"), std::string::npos);
  EXPECT_NE(writes[0].find(xterm.cursorNormal), std::string::npos) << "the notice hid the cursor";
}

TEST_F(ScreenPainterTest, RepaintClearsAndDrawsItAll) {
  const TerminalDescription xterm = Xterm();
  ScreenPainter painter = MakePainter(xterm);
  Put(12, 30, "after a suspend");
  painter.Show(View());
  Writes();
  // Takes no picture, so what it draws has to come from the last one shown.
  painter.Repaint();
  const std::vector<std::string> writes = Writes();
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_TRUE(writes[0].starts_with(xterm.normal + xterm.clear));
  EXPECT_NE(writes[0].find("after a suspend"), std::string::npos);
}

TEST_F(ScreenPainterTest, AScreenTakenOverIsDrawnWholeWithoutClearing) {
  const TerminalDescription xterm = Xterm();
  ScreenPainter painter = MakePainter(xterm, {25, 80}, true);
  Put(4, 14, "the title");
  painter.Show(View());
  const std::vector<std::string> writes = Writes();
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].find(xterm.clear), std::string::npos) << Printable(writes[0]);
  EXPECT_NE(writes[0].find("the title"), std::string::npos);
  // What the terminal already shows isn't known to be blank, so spaces must be sent rather than
  // skipped. Of 2000 cells all but the title's 8 letters are spaces, 1992 in all, and the limit of
  // 1980 leaves a little room.
  EXPECT_GE(Count(writes[0], " "), static_cast<std::size_t>(kScreenRows * kScreenColumns - 20))
      << "every cell, the blanks too";
}

// A terminal that wraps as soon as its last column is written scrolls after
// the bottom right cell unless that cell is written with care.
TEST_F(ScreenPainterTest, TheBottomRightCellNeverScrollsAWrappingTerminal) {
  TerminalDescription terminal = Xterm();
  terminal.wrapsAtLastColumn = true;
  terminal.marginOff = "<rmam>";
  terminal.marginOn = "<smam>";
  terminal.insertCharacter = "<ich1>";
  // Places z in the bottom right cell and y beside it. The blocks below take away one terminal
  // ability after another, so each new painter has to use the next way of filling the corner.
  Put(24, 78, "yz");

  std::vector<std::string> writes;
  {
    ScreenPainter painter = MakePainter(terminal);
    painter.Show(View());
    writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_NE(writes[0].find("y<rmam>z<smam>"), std::string::npos) << Printable(writes[0]);
  }
  terminal.marginOff.clear();
  {
    ScreenPainter painter = MakePainter(terminal);
    painter.Show(View());
    writes = Writes();
    // The corner's letter one cell to the left, then its neighbour inserted.
    EXPECT_NE(writes[0].find("\x1b[25;79Hz\x1b[25;79H<ich1>y"), std::string::npos) << Printable(writes[0]);
  }
  terminal.insertCharacter.clear();
  {
    ScreenPainter painter = MakePainter(terminal);
    painter.Show(View());
    writes = Writes();
    EXPECT_NE(writes[0].find("\x1b[25;79Hz\x1b[25;79H\x1b[4hy\x1b[4l"), std::string::npos)
        << "in insert mode: " << Printable(writes[0]);
  }
  // With no way left to write the corner without scrolling, the cell is given up: z must not
  // appear anywhere in the output.
  terminal.enterInsert.clear();
  terminal.exitInsert.clear();
  {
    ScreenPainter painter = MakePainter(terminal);
    painter.Show(View());
    writes = Writes();
    EXPECT_EQ(Count(writes[0], "z"), 0u) << "left as it is: " << Printable(writes[0]);
  }
  // On a larger terminal the corner of the PC's screen is no corner at all.
  {
    // The terminal still wraps, but at column 100, so column 80 of row 25 can be written like any
    // other cell.
    ScreenPainter painter = MakePainter(terminal, {30, 100});
    painter.Show(View());
    writes = Writes();
    EXPECT_NE(writes[0].find("yz"), std::string::npos) << Printable(writes[0]);
  }
}

TEST_F(ScreenPainterTest, GlyphsAreTheCodePagesInUtf8) {
  ScreenPainter painter = MakePainter(Xterm());
  // Byte 0x01 would be a control character if sent raw; on the PC's screen it is a picture like
  // the rest. Finding the five glyphs side by side also shows that nothing is sent between them.
  Put(0, 0, "\xC9\xCD\xBB\x01\xA4");  // ╔═╗☺ñ
  painter.Show(View());
  EXPECT_NE(Writes()[0].find("╔═╗☺ñ"), std::string::npos);
}

}  // namespace
}  // namespace pc::terminal
