// termcheck in a real pseudo-terminal: the glyphs, the colours and the key
// codes it shows, under the terminal types the bars name.
#include <gtest/gtest.h>

#include <string>

#include "harness/pty_session.h"
#include "pc/code_page.h"
#include "pc/utf8.h"

namespace {

// Where termcheck puts its tables (1-based).
constexpr int kFirstTableRow = 4;
// Glyphs stand on every second column from here, so code 255, the sixteenth of its row, ends at
// column 4 + 2 * 15 = 34, clear of the colour table.
constexpr int kFirstGlyphColumn = 4;
constexpr int kFirstColourColumn = 41;
// Eight backgrounds of five cells each fill columns 41 to 80, so the table reaches the right edge
// of an 80-column screen.
constexpr int kColourBlockWidth = 5;
// The newest key is shown on this row and pushes the one before it to the row below.
constexpr int kLastKeyRow = 22;

// ANSI colour numbers of the BIOS colours.
constexpr int kAnsi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// The parameter is the terminal type, and each test gets a fixture and so a termcheck process of
// its own. A body must leave the program running and its last key must not be Esc, because
// TearDown types the two that end it.
class TermcheckTest : public ::testing::TestWithParam<const char*> {
 protected:
  e2e::PtySession session_{e2e::Launch("termcheck", {"--mute"}).Term(GetParam())};

  void SetUp() override {
    // A fatal failure here skips the test body, but TearDown still runs and still tries to end the
    // program.
    ASSERT_TRUE(session_.WaitForPrompt("Esc twice in a row ends")) << session_.Screen();
  }
  void TearDown() override {
    session_.Send("\x1b\x1b");
    // The exit comes first: the terminal can only be judged once the program has had its chance to
    // put the settings back.
    EXPECT_EQ(session_.WaitForExit(), 0) << session_.Screen();
    EXPECT_TRUE(session_.TerminalState().Restored());
  }
};

TEST_P(TermcheckTest, ShowsEveryGlyphOfTheCodePage) {
  for (int code = 0; code < 256; ++code) {
    // The high four bits of the code choose the row, the low four the column. Code 177 (B1) is at
    // row 4 + 11 = 15, column 4 + 2 * 1 = 6.
    const int row = kFirstTableRow + code / 16;
    const int column = kFirstGlyphColumn + 2 * (code % 16);
    const char32_t glyph = pc::GlyphOf(static_cast<std::uint8_t>(code));
    EXPECT_EQ(session_.CellAt(row, column).text, pc::EncodeUtf8(glyph)) << "code " << code;
  }
  // The loop takes its expected glyphs from pc::GlyphOf, so an error in that table shared by the
  // program would pass it. These two rows are spelled out by hand: codes 1 to 4 here, B0 to BF
  // below.
  EXPECT_NE(session_.Row(kFirstTableRow).find("☺ ☻ ♥ ♦"), std::string::npos) << session_.Screen();
  EXPECT_NE(session_.Row(kFirstTableRow + 11).find("░ ▒ ▓ │ ┤ ╡ ╢ ╖ ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐"), std::string::npos)
      << session_.Screen();
}

TEST_P(TermcheckTest, ShowsEveryForegroundOnEveryBackgroundSteadyAndBlinking) {
  for (int foreground = 0; foreground < 16; ++foreground) {
    // Only eight backgrounds, since the PC text attribute gives its top bit to blinking.
    for (int background = 0; background < 8; ++background) {
      const int row = kFirstTableRow + foreground;
      const int column = kFirstColourColumn + background * kColourBlockWidth;
      for (const bool blink : {false, true}) {
        // Each block holds a steady sample in its first cell and a blinking one two cells on.
        // Foreground 14 on background 3 is at row 18, columns 56 and 58.
        const e2e::Cell cell = session_.CellAt(row, column + (blink ? 2 : 0));
        const std::string where = "fg " + std::to_string(foreground) + " bg " + std::to_string(background) +
                                  (blink ? " blinking" : "");
        // BIOS and ANSI swap the red and blue bits: BIOS 14 is expected as 11, BIOS 3 as 6.
        EXPECT_EQ(cell.foreground, kAnsi[foreground]) << where;
        EXPECT_EQ(cell.background, kAnsi[background]) << where;
        EXPECT_EQ(cell.blink, blink) << where;
        // These types have bright colours of their own (8 to 15), so brightness must not come as
        // bold.
        EXPECT_FALSE(cell.bold) << where;
      }
    }
  }
  // The hint row is black on cyan to its last cell, the one a terminal
  // cannot write without care.
  EXPECT_EQ(session_.CellAt(25, 1).background, kAnsi[3]);
  EXPECT_EQ(session_.CellAt(25, 80).background, kAnsi[3]);
}

TEST_P(TermcheckTest, ShowsTheCodesOfEachKey) {
  // The bytes are what a terminal sends for the key; the text is what the key row must contain,
  // with each code in decimal and then in hex.
  struct KeyCase {
    const char* bytes;
    const char* shown;
  };
  // Neighbouring cases show different texts, so a match cannot come from the key before. The Alt
  // keys are written with \033 because a hex escape takes every hex digit after it: "\x1ba" would
  // be one number, not Esc and a.
  const KeyCase cases[] = {
      {"\x1b", "ch  27 1B  scan   1 01"},
      {"\x7f", "ch   8 08  scan  14 0E"},
      {"\t", "ch   9 09  scan  15 0F"},
      {"\x1b[Z", "ch   0 00  scan  15 0F  shift yes"},
      {"\r", "ch  13 0D  scan  28 1C"},
      {"\x1bOP", "ch   0 00  scan  59 3B"},
      {"\x1b[21~", "ch   0 00  scan  68 44"},
      {"\x1b[1~", "ch 224 E0  scan  71 47"},
      {"\x1b[A", "ch 224 E0  scan  72 48"},
      {"\x1b[5~", "ch 224 E0  scan  73 49"},
      {"\x1b[D", "ch 224 E0  scan  75 4B"},
      {"\x1b[C", "ch 224 E0  scan  77 4D"},
      {"\x1b[4~", "ch 224 E0  scan  79 4F"},
      {"\x1b[B", "ch 224 E0  scan  80 50"},
      {"\x1b[6~", "ch 224 E0  scan  81 51"},
      {"\x1b[2~", "ch 224 E0  scan  82 52"},
      {"\x1b[3~", "ch 224 E0  scan  83 53"},
      {"\x1b[1;5D", "ch 224 E0  scan 115 73"},
      {"\x1b[1;5C", "ch 224 E0  scan 116 74"},
      {"\x1b[1;5F", "ch 224 E0  scan 117 75"},
      {"a", "ch  97 61  scan  30 1E  shift no"},
      {"A", "ch  65 41  scan  30 1E  shift yes"},
      {"ñ", "ch 164 A4  scan   0 00"},
      {"¿", "ch 168 A8  scan   0 00"},
      // Every key has its name.
      {"\x1b[6;5~", "ch 224 E0  scan 118 76  shift no   Ctrl+PgDn (grey)"},
      {"\x1b[1;5H", "ch 224 E0  scan 119 77  shift no   Ctrl+Home (grey)"},
      {"\x1b[5;5~", "ch 224 E0  scan 132 84  shift no   Ctrl+PgUp (grey)"},
      {"\x1b[1;5A", "ch 224 E0  scan 141 8D  shift no   Ctrl+Up (grey)"},
      {"\x1b[1;5B", "ch 224 E0  scan 145 91  shift no   Ctrl+Down (grey)"},
      {"\x1b[2;5~", "ch 224 E0  scan 146 92  shift no   Ctrl+Ins (grey)"},
      {"\x1b[3;5~", "ch 224 E0  scan 147 93  shift no   Ctrl+Del (grey)"},
      {"\x1b[1;3A", "ch   0 00  scan 152 98  shift no   Alt+Up"},
      {"\x1b[1;2P", "ch   0 00  scan  84 54  shift yes  Shift+F1"},
      {"\x1b[23~", "ch   0 00  scan 133 85  shift no   F11"},
      {"\x1b[24;5~", "ch   0 00  scan 138 8A  shift no   Ctrl+F12"},
      {"\033a", "ch   0 00  scan  30 1E  shift no   Alt+A"},
      {"\0331", "ch   0 00  scan 120 78  shift no   Alt+1"},
      {"\x01", "ch   1 01  scan  30 1E  shift no   Ctrl+A"},
      {" ", "ch  32 20  scan  57 39  shift no   Space"},
  };
  for (const KeyCase& c : cases) {
    // The next key goes out only after this one has shown or the wait has failed. Sent together,
    // the lone Esc and the bytes after it could be read as one key.
    session_.Send(c.bytes);
    EXPECT_TRUE(session_.WaitForRowText(kLastKeyRow, c.shown)) << "sent " << c.shown << "\n" << session_.Screen();
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, TermcheckTest, ::testing::Values("xterm-256color", "tmux-256color"),
                         [](const auto& test) {
                           std::string name = test.param;
                           // Test names may hold only letters, digits and underscores, so
                           // xterm-256color becomes xterm_256color.
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

// Keys over a slow link, and terminal replies among the keys.
TEST(TermcheckKeys, SplitSequencesAndRepliesArriveAsTheKeysTyped) {
  e2e::PtySession session(e2e::Launch("termcheck", {"--mute"}));
  ASSERT_TRUE(session.WaitForPrompt("Esc twice in a row ends")) << session.Screen();
  session.Send("\x1b[");
  session.Pump(e2e::milliseconds(60));  // longer than a lone Esc waits
  session.Send("A");
  ASSERT_TRUE(session.WaitForRowPrompt(kLastKeyRow, "scan  72 48  shift no   Up (grey)")) << session.Screen();
  // C3 B1 is ñ in UTF-8, cut between its two bytes; the first must be held until the second
  // arrives.
  session.Send("\xC3");
  session.Pump(e2e::milliseconds(60));
  session.Send("\xB1");
  ASSERT_TRUE(session.WaitForRowPrompt(kLastKeyRow, "ch 164 A4")) << session.Screen();
  // Three replies in one piece, a background colour, the device attributes and a status string,
  // then a typed q. Only the q may count as a key.
  session.Send("\x1b]11;rgb:0000/0000/0000\x1b\\\x1b[?64;1;2c\x1bP1$r0m\x1b\\q");
  ASSERT_TRUE(session.WaitForRowPrompt(kLastKeyRow, "'q'")) << session.Screen();
  // The ñ directly below the q proves that no reply was listed as a key between them.
  EXPECT_NE(session.Row(kLastKeyRow + 1).find("ch 164 A4"), std::string::npos) << "nothing between\n"
                                                                               << session.Screen();
  session.Send("\x1b\x1b");
  EXPECT_EQ(session.WaitForExit(), 0);
}

// What the terminal type's own entry says a key sends. (The vt52's keys are
// the key decoder's test: libvterm does not draw what a vt52 is sent.)
TEST(TermcheckKeys, KeysOfOlderTerminalTypes) {
  struct TermCase {
    const char* term;
    const char* bytes;
    const char* shown;
  };
  const TermCase cases[] = {
      {"vt100", "\x1bOt", "scan  63 3F  shift no   F5"},
      {"vt100", "\x1bOx", "scan  68 44  shift no   F10"},
      {"linux", "\x1b\t", "scan  15 0F  shift yes  Shift+Tab"},
      {"ansi", "\x1b[L", "scan  82 52  shift no   Ins (grey)"},
  };
  for (const TermCase& c : cases) {
    // The type is fixed when the program starts, so each case needs a session of its own.
    e2e::PtySession session(e2e::Launch("termcheck", {"--mute"}).Term(c.term));
    ASSERT_TRUE(session.WaitForPrompt("Esc twice in a row ends")) << c.term << "\n" << session.Screen();
    session.Send(c.bytes);
    EXPECT_TRUE(session.WaitForRowPrompt(kLastKeyRow, c.shown)) << c.term << "\n" << session.Screen();
    session.Send("\x1b\x1b");
    EXPECT_EQ(session.WaitForExit(), 0) << c.term;
  }
}

// On a monochrome display the older keys stay readable below the last one.
TEST(TermcheckKeys, OlderKeysStayVisibleOnAMonochromeDisplay) {
  e2e::PtySession session(e2e::Launch("termcheck", {"--mute", "--mono"}));
  ASSERT_TRUE(session.WaitForPrompt("Esc twice in a row ends")) << session.Screen();
  session.Send("a");
  ASSERT_TRUE(session.WaitForRowPrompt(kLastKeyRow, "'a'")) << session.Screen();
  session.Send("b");
  ASSERT_TRUE(session.WaitForRowPrompt(kLastKeyRow, "'b'")) << session.Screen();
  // Looked at only once 'b' is on the top row, since until then 'a' is still there itself.
  EXPECT_NE(session.Row(kLastKeyRow + 1).find("'a'"), std::string::npos) << session.Screen();
  session.Send("\x1b\x1b");
  EXPECT_EQ(session.WaitForExit(), 0);
}

// A terminal of 8 colours shows bright foregrounds as bold.
TEST(TermcheckEightColours, BrightForegroundsAreBold) {
  e2e::PtySession session(e2e::Launch("termcheck", {"--mute"}).Term("xterm"));
  ASSERT_TRUE(session.WaitForPrompt("Esc twice in a row ends")) << session.Screen();
  const int blueRow = kFirstTableRow + 1, whiteRow = kFirstTableRow + 15;
  // BIOS blue (1) on BIOS red (4): row 5, column 41 + 4 * 5 = 61, expected as ANSI 4 on 1. It is a
  // dark colour and so stays without bold.
  const e2e::Cell blue = session.CellAt(blueRow, kFirstColourColumn + 4 * kColourBlockWidth);  // on red
  EXPECT_EQ(blue.foreground, 4);
  EXPECT_EQ(blue.background, 1);
  EXPECT_FALSE(blue.bold);
  const e2e::Cell white = session.CellAt(whiteRow, kFirstColourColumn + 1 * kColourBlockWidth);  // on blue
  // BIOS 15 is ANSI 15, beyond eight colours, so it is expected as 15 - 8 = 7 with bold.
  EXPECT_EQ(white.foreground, 7);
  EXPECT_EQ(white.background, 4);
  EXPECT_TRUE(white.bold);
  session.Send("\x1b\x1b");
  EXPECT_EQ(session.WaitForExit(), 0);
}

}  // namespace
