/*
 * Exercises the toolkit's colour-coded lines, key reading, beep and string helpers. The fixture
 * tests draw or queue keys on a headless machine, call one toolkit routine, then compare screen
 * cells, the globals LineColour and LastChar, or the virtual clock with fixed values. The string
 * tests need no machine and only compare results. LineColour outlives each call that writes a
 * line, so a test that depends on the starting colour has to set it first.
 */
#include <string>
#include <vector>

#include "lexor/screen/text.h"
#include "pc/clock.h"
#include "pc/keyboard.h"
#include "tests/lexor/screen/toolkit_test.h"
#include "tests/support/concat.h"

namespace lexor {

namespace {

class TextTest : public ToolkitTest {};

// A colour code: byte 7 and an attribute.
std::string Code(std::uint8_t attr) { return std::string{'\x07', static_cast<char>(attr)}; }

TEST_F(TextTest, ColourCodesColourTheCharactersThatFollow) {
  // Seven characters are visible, so the eighth one expected below is the untouched blank in
  // column 8. The codes take up no columns: "F2" fills 1 and 2, " Test" fills 3 to 7.
  WriteColourLine(25, 1, Code(15) + "F2" + Code(7) + " Test");
  ExpectText(25, 1, "F2 Test ");
  ExpectAttr(25, 1, 15, 2);
  ExpectAttr(25, 3, 7, 5);
  EXPECT_EQ(LineColour, 7);
}

TEST_F(TextTest, ColourLineCases) {
  struct Case {
    const char* name;
    std::uint8_t col;
    std::string line;
    std::string shown;   // from col
    std::vector<std::uint8_t> attrs;  // of the shown characters
    TextAttr colourAfter;
  };
  // From column 78 only "123" fits, in columns 78 to 80. A code beyond the edge still sets the
  // colour for the next line. A code with no text after it leaves the next cell in the fill's
  // attribute 7. In the last case the second byte 7 directly follows a complete code and is shown
  // as a character; its literal is split from "A" because a hex escape would otherwise take the A
  // as another digit.
  const Case cases[] = {
      {"starts in the colour the last line ended in", 1, "abc", "abc", {15, 15, 15}, 15},
      {"dropped past column 80", 78, Code(0x1E) + "12345", "123", {0x1E, 0x1E, 0x1E}, 0x1E},
      {"codes past column 80 still count", 79, test_support::Concat("ab", Code(0x4F), "cd"), "ab", {15, 15}, 0x4F},
      {"a code at the end writes nothing", 1, test_support::Concat("x", Code(0x2A)), "x ", {15, 7}, 0x2A},
      {"the byte after a code is a character", 1, Code(0x30) + "\x07" + "A", "\x07" "A", {0x30, 0x30}, 0x30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from 15, whatever the case before left behind. The rows are filled with 7
    // instead, so a cell that was never written can be told from one written in the starting
    // colour.
    LineColour = 15;
    FillRect(25, 1, 1, 80, 7, ' ');
    FillRect(24, 1, 1, 80, 7, ' ');
    WriteColourLine(24, c.col, c.line);
    ExpectText(24, c.col, c.shown);
    for (std::size_t i = 0; i < c.attrs.size(); ++i) ExpectAttr(24, c.col + static_cast<int>(i), c.attrs[i]);
    EXPECT_EQ(LineColour, c.colourAfter);
    ExpectText(25, 1, std::string(80, ' '), "nothing runs on to the next row");
  }
}

TEST_F(TextTest, ColourCarriesOverToTheNextLine) {
  WriteColourLine(1, 1, Code(0x1B) + "first");
  WriteColourLine(2, 1, "second");
  ExpectAttr(2, 1, 0x1B, 6);
}

TEST_F(TextTest, CentredColourLinesCountVisibleCharactersOnly) {
  struct Case {
    std::uint8_t left, right;
    std::string line;
    int start;
  };
  // 70 visible characters in 80 columns leave 10 spare, 5 on each side, so the line starts in
  // column 6 with or without codes. "Esc back" is 8 characters in the 47 columns from 33 to 79: 39
  // are spare, 19 go to the left, and 33 + 19 = 52.
  const Case cases[] = {
      {1, 80, std::string(70, 'v'), 6},
      {1, 80, Code(0x1F) + std::string(70, 'w') + Code(0x0F), 6},
      {33, 79, Code(0x2F) + "Esc" + Code(0x07) + " back", 52},
  };
  for (const auto& c : cases) {
    FillRect(10, 1, 1, 80, 7, ' ');
    WriteColourLineCentred(10, c.left, c.right, c.line);
    // A blank just before the start and a character on it pin the column down. This works only for
    // lines whose first visible character is not a space.
    EXPECT_EQ(Machine().Char(10, c.start - 1), ' ');
    EXPECT_NE(Machine().Char(10, c.start), ' ') << c.line;
  }
}

TEST_F(TextTest, ReadKeyPressNormalisesKeys) {
  struct Case {
    const char* name;
    std::uint8_t scan, ch;
    std::uint8_t expectCh, expectScan;
  };
  // Both Enter keys must come out as 13 with scan code 28, so callers need one test for Enter.
  // Shift+Tab gets the scan code 104 to set it apart from Tab, and the grey arrows' character 224
  // becomes 0, as for other keys without a character.
  const Case cases[] = {
      {"Enter", 28, 13, 13, 28},
      {"keypad Enter", 0xE0, 13, 13, 28},
      {"Shift+Tab", 15, 0, 0, 104},
      {"Tab", 15, 9, 9, 15},
      {"grey Up", 72, 224, 0, 72},
      {"grey Left", 75, 224, 0, 75},
      {"grey Right", 77, 224, 0, 77},
      {"grey Down", 80, 224, 0, 80},
      {"letter", 30, 'a', 'a', 30},
      {"F1", 59, 0, 0, 59},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Machine().Press(c.scan, c.ch);
    // 99 is not expected in any case, so a result that ReadKeyPress fails to set shows up.
    std::uint8_t ch = 99, scan = 99;
    ReadKeyPress(ch, scan);
    EXPECT_EQ(ch, c.expectCh);
    EXPECT_EQ(scan, c.expectScan);
  }
}

TEST_F(TextTest, FlushKeysDiscardsTypeAheadKeepingTheLastByte) {
  FlushKeys();
  EXPECT_EQ(LastChar, 0) << "unchanged when nothing waits";
  Machine().Type("ab");
  FlushKeys();
  EXPECT_EQ(LastChar, 'b');
  EXPECT_FALSE(pc::KeyWaiting());
  // F2 comes last and puts two bytes in the queue. A flush that stopped after the first would
  // leave LastChar at 0.
  Machine().Type("c");
  Machine().Press(pc::scan::F2);
  FlushKeys();
  EXPECT_EQ(LastChar, pc::scan::F2) << "an extended key reads as 0, then its scan code";
}

TEST_F(TextTest, BeepIsTwoTones) {
  // The clock is virtual, so times can be compared exactly. Beep returns after both tones have
  // sounded: 60 + 60 = 120 ms.
  const pc::Microseconds start = pc::Now();
  Beep();
  const auto tones = Machine().Tones();
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0].hz, 880u);
  EXPECT_EQ(tones[0].start, start);
  EXPECT_EQ(tones[0].duration, 60 * pc::kMicrosecondsPerMillisecond);
  EXPECT_EQ(tones[1].hz, 440u);
  EXPECT_EQ(tones[1].duration, 60 * pc::kMicrosecondsPerMillisecond);
  EXPECT_EQ(pc::Now() - start, 120 * pc::kMicrosecondsPerMillisecond);
}

TEST(StringOperations, IntToText) {
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(IntToText(42), "42");
  EXPECT_EQ(IntToText(65535), "65535");
}

TEST(StringOperations, TextToInt) {
  // Leading spaces and a sign are accepted; a trailing space or any other character makes the
  // whole text invalid. The range is that of a signed 16-bit number, so 32767 is kept and 32768
  // gives 0. A result of 0 therefore does not tell "0" from bad input.
  const std::pair<const char*, int> cases[] = {
      {" 42", 42}, {"42", 42}, {"-7", -7}, {"+12", 12}, {"4a", 0}, {"", 0},  {"   ", 0},
      {"-", 0},    {"32767", 32767}, {"-32768", -32768}, {"32768", 0}, {"99999999999", 0}, {"42 ", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(TextToInt(text), value) << "[" << text << "]";
}

TEST(StringOperations, UpperCaseChangesOnlyPlainLetters) {
  EXPECT_EQ(UpperCase("abc XYZ 1-z"), "ABC XYZ 1-Z");
  EXPECT_EQ(UpperCase("\xA0\xA4\x81"), "\xA0\xA4\x81") << "accented letters stay";
}

TEST(StringOperations, RepeatAndStrip) {
  EXPECT_EQ(RepeatChar(196, 0), "");
  EXPECT_EQ(RepeatChar(196, 3), "\xC4\xC4\xC4");
  EXPECT_EQ(RepeatChar('-', 255).size(), 255u);
  EXPECT_EQ(StripChar(" 1 2 ", ' '), "12");
  EXPECT_EQ(StripChar("aaa", 'a'), "");
  EXPECT_EQ(StripChar("abc", 'x'), "abc");
}

TEST(StringOperations, CentrePad) {
  struct Case {
    const char* text;
    char fill;
    std::uint8_t width;
    const char* result;
  };
  // When the spare columns are odd in number, the extra one goes to the right: "ab" in 5 has 3
  // spare, 1 before and 2 after. Text wider than the field keeps its first characters.
  const Case cases[] = {
      {"ab", ' ', 5, " ab  "}, {"abc", ' ', 3, "abc"}, {"abcdef", ' ', 4, "abcd"},
      {"", '-', 3, "---"},     {"x", '.', 4, ".x.."},  {"abcd", ' ', 8, "  abcd  "},
  };
  for (const auto& c : cases) EXPECT_EQ(CentrePad(c.text, static_cast<std::uint8_t>(c.fill), c.width), c.result);
}

TEST(ShortStringType, CutsAtItsCapacity) {
  ShortString<5> s("abcdefgh");
  EXPECT_EQ(s, "abcde");
  // The string is already full, so appending changes nothing and raises no error.
  s += "xyz";
  s.push_back('!');
  EXPECT_EQ(s.size(), 5u);
  ShortString<5> t("ab");
  t.insert(1, 'X');
  EXPECT_EQ(t, "aXb");
  // The arguments are a position counted from 0 and a count: "aXb" loses "aX".
  t.erase(0, 2);
  EXPECT_EQ(t, "b");
  ShortString<3> full("abc");
  full.insert(0, 'Z');
  EXPECT_EQ(full, "Zab") << "the last character drops off";
  EXPECT_EQ(Text("abc") + ShortString<80>("def"), "abcdef");
}

TEST(ShortStringType, OrdersByCharacterCode) {
  EXPECT_LT(Text("abc"), Text("abd"));
  EXPECT_LT(Text("ab"), Text("abc"));
  // The comparison must treat bytes as unsigned. As a signed char 0xA0 would be -96 and sort
  // before 'z', which is 122.
  EXPECT_LT(Text("z"), Text("\xA0")) << "bytes above 127 sort after ASCII";
  EXPECT_EQ(ShortString<70>("same"), Text("same"));
}

}  // namespace

}  // namespace lexor
