/*
 * Feeds scripted key presses to the toolkit's field editor and checks the text, the exit code and
 * the beeps it gives, then the cursor shapes it works with. A script that ends with an exit key
 * lets EditField return, so its results can be read. A script without one runs under
 * RunUntilScriptEnds, which leaves the field as it looks in the middle of editing. Insert mode,
 * the fill character and the cursor shapes are globals that outlive a call, and some tests rely on
 * that.
 */
#include <string>
#include <vector>

#include "lexor/screen/edit.h"
#include "lexor/screen/popup.h"
#include "lexor/screen/text.h"
#include "pc/keyboard.h"
#include "pc/ports.h"
#include "pc/video.h"
#include "tests/lexor/screen/toolkit_test.h"

namespace lexor {

namespace {

class EditTest : public ToolkitTest {
 protected:
  void PressKeys(const std::vector<pc::KeyPress>& keys) {
    // PressSlowly takes the scan code first, while KeyPress holds the character first, so the two
    // are swapped here.
    for (const auto& key : keys) PressSlowly(key.scan, key.ch);
  }
};

// Each pair is character, then scan code; character 0 marks a key that types nothing. Tab and
// Shift+Tab share scan code 15 and differ only in the character.
const pc::KeyPress kLeft{0, 75}, kRight{0, 77}, kHome{0, 71}, kEnd{0, 79}, kDel{0, 83}, kBackspace{8, 14},
    kIns{0, 82}, kCtrlEnd{0, 117}, kCtrlLeft{0, 115}, kEnter{13, 28}, kEsc{27, 1}, kTab{9, 15}, kShiftTab{0, 15},
    kF2{0, 60};

// The cast keeps a character above 127 from turning negative where char is signed.
pc::KeyPress Key(char ch) { return pc::KeyForCharacter(static_cast<std::uint8_t>(ch)); }
std::vector<pc::KeyPress> Keys(std::string_view typed) {
  std::vector<pc::KeyPress> keys;
  for (const char ch : typed) keys.push_back(Key(ch));
  return keys;
}
// Joins key lists so that a case can read as typed text followed by special keys. A braced list
// cannot stand beside an operator, which is why the cases spell out std::vector{kEnter}.
std::vector<pc::KeyPress> operator+(std::vector<pc::KeyPress> a, const std::vector<pc::KeyPress>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const KeySet kDigits = KeySet::Range('0', '9');
const KeySet kPrintable = KeySet::Range(32, 135);
// The exit sets hold scan codes, unlike the two sets above, which hold characters.
const KeySet kEnterOnly{28};
const KeySet kEscEnter{1, 28};
// With 116 in the set, a field also ends when its last cell is filled or the cursor moves off its
// right end.
const KeySet kAutoExit{1, 28, 116};

// One run of the field. The text is what the caller passes in and the result is what it holds
// afterwards; changed tells whether the user edited, which can be true even when Esc leaves the
// caller's text alone.
struct EditCase {
  const char* name;
  const char* text;
  std::uint8_t maxLen;
  bool numericOnly;
  KeySet allowed;
  KeySet exitKeys;
  bool insertMode;
  std::vector<pc::KeyPress> keys;
  const char* result;
  std::uint8_t exitCode;
  bool changed;
  int beeps;
};

TEST_F(EditTest, KeysOfTheField) {
  // A full field opens on its last character, so "123" and a 9 give "129". A field that is filled
  // by typing puts the cursor past the end instead: "12" takes the 3, and the 4 then beeps.
  const EditCase cases[] = {
      {"digits, then Enter", "", 3, true, kDigits, kEscEnter, false, Keys("42") + std::vector{kEnter}, "42", 28, true, 0},
      {"a letter beeps in a numeric field", "", 3, true, kPrintable, kEnterOnly, false, Keys("a5") + std::vector{kEnter}, "5", 28, true, 1},
      {"comma and full stop only when allowed", "", 5, true, kDigits, kEnterOnly, false, Keys(",.1") + std::vector{kEnter}, "1", 28, true, 2},
      {"comma allowed", "", 5, true, KeySet::Range('0', '9').insert(','), kEnterOnly, false, Keys(",1") + std::vector{kEnter}, ",1", 28, true, 0},
      {"a character not allowed beeps", "", 5, false, kDigits, kEnterOnly, false, Keys("x") + std::vector{kEnter}, "", 28, false, 1},
      {"a character above 135 always beeps", "", 5, false, kPrintable, kEnterOnly, false, {{160, 0}, kEnter}, "", 28, false, 1},
      {"full field: overwrite the last character", "123", 3, true, kDigits, kEnterOnly, false, Keys("9") + std::vector{kEnter}, "129", 28, true, 0},
      {"overwrite at the start", "123", 3, true, kDigits, kEnterOnly, false, std::vector{kHome} + Keys("9") + std::vector{kEnter}, "923", 28, true, 0},
      {"insert at the start drops the last", "123", 3, true, kDigits, kEnterOnly, true, std::vector{kHome} + Keys("9") + std::vector{kEnter}, "912", 28, true, 0},
      {"insert in the middle", "ac", 5, false, kPrintable, kEnterOnly, true, std::vector{kLeft} + Keys("b") + std::vector{kEnter}, "abc", 28, true, 0},
      {"overwrite in the middle", "ac", 5, false, kPrintable, kEnterOnly, false, std::vector{kLeft} + Keys("b") + std::vector{kEnter}, "ab", 28, true, 0},
      {"typing past the last cell beeps", "12", 3, true, kDigits, kEnterOnly, false, Keys("34") + std::vector{kEnter}, "123", 28, true, 1},
      {"Esc keeps the caller's text", "abc", 5, false, kPrintable, kEscEnter, false, Keys("xy") + std::vector{kEsc}, "abc", 1, true, 0},
      {"auto-exit on the last cell", "", 3, true, kDigits, kAutoExit, false, Keys("123"), "123", 116, true, 0},
      {"Right at the end leaves to the right", "ab", 5, false, kPrintable, kAutoExit, false, {kRight}, "ab", 116, false, 0},
      {"Right at the end beeps otherwise", "ab", 5, false, kPrintable, kEnterOnly, false, {kRight, kEnter}, "ab", 28, false, 1},
      {"Left at the start leaves to the left", "ab", 5, false, kPrintable, KeySet{28, 115}, false, {kHome, kLeft}, "ab", 115, false, 0},
      {"Left at the start beeps otherwise", "ab", 5, false, kPrintable, kEnterOnly, false, {kHome, kLeft, kEnter}, "ab", 28, false, 1},
      {"End on a full field auto-exits", "abc", 3, false, kPrintable, kAutoExit, false, {kEnd}, "abc", 116, false, 0},
      {"Ctrl+End empties the field", "abc", 5, false, kPrintable, kEnterOnly, false, {kCtrlEnd, kEnter}, "", 28, true, 0},
      {"Del at the end is silent", "ab", 5, false, kPrintable, kEnterOnly, false, {kDel, kEnter}, "ab", 28, false, 0},
      {"Del right of the cursor", "abc", 5, false, kPrintable, kEnterOnly, false, {kHome, kRight, kDel, kEnter}, "ac", 28, true, 0},
      {"Backspace left of the cursor", "abc", 5, false, kPrintable, kEnterOnly, false, {kLeft, kBackspace, kEnter}, "ac", 28, true, 0},
      {"Backspace on an empty field beeps", "", 5, false, kPrintable, KeySet{28, 14}, false, {kBackspace, kEnter}, "", 28, false, 1},
      {"Backspace on an empty field goes back", "", 5, false, kPrintable, KeySet{28, 14, 116}, false, {kBackspace}, "", 14, false, 0},
      {"Backspace at the start of a text beeps", "ab", 5, false, kPrintable, KeySet{28, 14, 116}, false, {kHome, kBackspace, kEnter}, "ab", 28, false, 1},
      {"Tab beeps unless it is an exit key", "", 5, false, kPrintable, kEnterOnly, false, {kTab, kEnter}, "", 28, false, 1},
      {"Tab as an exit key", "", 5, false, kPrintable, KeySet{15}, false, {kTab}, "", 15, false, 0},
      {"Shift+Tab is 104", "", 5, false, kPrintable, KeySet{104}, false, {kShiftTab}, "", 104, false, 0},
      {"F2 as an exit key", "7", 3, true, kDigits, KeySet{1, 28, 60, 72, 80}, false, {kF2}, "7", 60, false, 0},
      {"Ctrl+Left itself", "ab", 5, false, kPrintable, KeySet{115}, false, {kCtrlLeft}, "ab", 115, false, 0},
      {"a text longer than the field is cut", "abcdef", 4, false, kPrintable, kEnterOnly, false, {kEnter}, "abcd", 28, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Beeps are compared with each case's own number below, so the count has to start again here.
    UseAdapter(pc::Adapter::Vga);
    // Insert mode carries over from one field to the next, so each case sets it.
    InsertMode = c.insertMode;
    PressKeys(c.keys);
    Text text = c.text;
    std::uint8_t exitCode = 0;
    // Starts as the opposite of the expected value, so a call that never sets it fails.
    bool changed = !c.changed;
    EditField(12, 60, text, c.maxLen, c.numericOnly, c.allowed, c.exitKeys, exitCode, changed, 23, 31);
    EXPECT_EQ(text, c.result);
    EXPECT_EQ(exitCode, c.exitCode);
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(Beeps(), c.beeps);
    // No key may be left over: the field has to end on the last key of the script and not before
    // it.
    EXPECT_EQ(Machine().KeysLeft(), 0u);
  }
}

TEST_F(EditTest, TheFieldWhileEditingAndAfter) {
  WriteText(12, 59, 0x07, "<     >");
  Text text = "";
  std::uint8_t exitCode = 0;
  bool changed = false;
  // No Enter follows, so the field is still open when it is looked at.
  TypeSlowly("4");
  RunUntilScriptEnds([&] { EditField(12, 60, text, 3, true, kDigits, kEscEnter, exitCode, changed, 23, 31); });
  // The field is columns 60 to 62. Its unused cells show the fill character, and the blanks up to
  // the bracket in column 65 must stay as they were.
  ExpectText(12, 59, "<4\xFA\xFA  >");
  ExpectAttr(12, 60, 31, 3);
  ExpectAttr(12, 63, 0x07);
  EXPECT_EQ(Machine().CursorRow(), 12);
  EXPECT_EQ(Machine().CursorColumn(), 61);
  EXPECT_EQ(Machine().Cursor(), pc::CursorLook::Normal);

  UseAdapter(pc::Adapter::Vga);
  WriteText(12, 59, 0x07, "<     >");
  text = "";
  TypeSlowly("4\r");
  EditField(12, 60, text, 3, true, kDigits, kEscEnter, exitCode, changed, 23, 31);
  // Once the field is left, the fill characters turn into blanks and the colour changes from 31 to
  // 23, the pair passed as the last two arguments in the order 23, 31.
  ExpectText(12, 59, "<4    >");
  ExpectAttr(12, 60, 23, 3);
}

TEST_F(EditTest, CtrlEndAndDeletionsShowFillCharactersKeepingAttributes) {
  Text text = "abc";
  std::uint8_t exitCode = 0;
  bool changed = false;
  FieldFillChar = '_';
  // Home and Del take the "a" away. The rest moves left, and the freed cell must show the fill
  // character in the colour of the active field.
  PressSlowly(kHome.scan);
  PressSlowly(kDel.scan);
  RunUntilScriptEnds([&] { EditField(5, 10, text, 5, false, kPrintable, kEnterOnly, exitCode, changed, 7, 0x1E); });
  ExpectText(5, 10, "bc___");
  ExpectAttr(5, 10, 0x1E, 5);
  EXPECT_EQ(Machine().CursorColumn(), 10);

  PressSlowly(kCtrlEnd.scan);
  RunUntilScriptEnds([&] { EditField(5, 10, text, 5, false, kPrintable, kEnterOnly, exitCode, changed, 7, 0x1E); });
  ExpectText(5, 10, "_____");
  ExpectAttr(5, 10, 0x1E, 5);
  EXPECT_EQ(Machine().CursorColumn(), 10);
}

TEST_F(EditTest, FullFieldStartsOnItsLastCharacter) {
  Text text = "123";
  std::uint8_t exitCode = 0;
  bool changed = false;
  RunUntilScriptEnds([&] { EditField(3, 20, text, 3, true, kDigits, kEnterOnly, exitCode, changed, 7, 0x1F); });
  // The field starts in column 20, so its third character is in column 22. Column 23 would lie
  // outside the field.
  EXPECT_EQ(Machine().CursorColumn(), 22);
}

TEST_F(EditTest, InsToggleChangesTheCursorAndLastsToTheNextField) {
  Text text = "";
  std::uint8_t exitCode = 0;
  bool changed = false;
  PressSlowly(kIns.scan);
  RunUntilScriptEnds([&] { EditField(3, 20, text, 3, true, kDigits, kEnterOnly, exitCode, changed, 7, 0x1F); });
  EXPECT_TRUE(InsertMode);
  EXPECT_EQ(Machine().Cursor(), pc::CursorLook::Block);

  PressSlowly(kEnter.scan, kEnter.ch);
  EditField(3, 20, text, 3, true, kDigits, kEnterOnly, exitCode, changed, 7, 0x1F);
  EXPECT_TRUE(InsertMode);
  // An empty script only opens the field, so the block cursor seen here comes from the mode kept
  // since the earlier call.
  RunUntilScriptEnds([&] { EditField(3, 20, text, 3, true, kDigits, kEnterOnly, exitCode, changed, 7, 0x1F); });
  EXPECT_EQ(Machine().Cursor(), pc::CursorLook::Block) << "the next field starts in insert mode";

  PressSlowly(kIns.scan);
  PressSlowly(kEnter.scan, kEnter.ch);
  EditField(3, 20, text, 3, true, kDigits, kEnterOnly, exitCode, changed, 7, 0x1F);
  EXPECT_FALSE(InsertMode);
  // The cursor is looked at only after a keyboard poll, as in
  // SetCursorShapeProgramsTheControllerOnly; the answer of the poll is not needed.
  pc::KeyWaiting();
  EXPECT_EQ(Machine().Cursor(), pc::CursorLook::Normal);
}

// The cursor shape as the CRT controller holds it.
CursorShape ControllerShape() {
  // The controller has one index port and one data port: the register number goes to the first,
  // then its value is read from the second. The start line must be read before the next register
  // is chosen. Both ports are toolkit globals, so they have to match the current adapter.
  pc::OutPort(CrtcIndexPort, pc::kCrtcCursorStart);
  const std::uint8_t start = pc::InPort(CrtcDataPort);
  pc::OutPort(CrtcIndexPort, pc::kCrtcCursorEnd);
  return {start, pc::InPort(CrtcDataPort)};
}

TEST_F(EditTest, InitCursorFindsTheNormalShape) {
  struct Case {
    pc::Adapter adapter;
    CursorShape normal;
    std::uint16_t indexPort;
  };
  const Case cases[] = {
      {pc::Adapter::Vga, {11, 12}, 0x3D4},
      {pc::Adapter::Colour, {6, 7}, 0x3D4},
      {pc::Adapter::Monochrome, {11, 12}, 0x3B4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.adapter));
    UseAdapter(c.adapter);
    EXPECT_EQ(NormalCursor, c.normal);
    EXPECT_EQ(CrtcIndexPort, c.indexPort);
    EXPECT_EQ(CrtcDataPort, c.indexPort + 1);
    // The extra parentheses keep the macro from taking the comma inside the braces as the start of
    // another argument.
    EXPECT_EQ(HiddenCursor, (CursorShape{255, 255}));
    EXPECT_EQ(BlockCursor, (CursorShape{0, 14}));
  }
}

TEST_F(EditTest, SetCursorShapeProgramsTheControllerOnly) {
  const pc::CursorInfo before = pc::ReadCursor();
  SetCursorShape(HiddenCursor);
  EXPECT_EQ(ControllerShape(), HiddenCursor);
  pc::KeyWaiting();
  EXPECT_EQ(Machine().Cursor(), pc::CursorLook::Hidden);
  // The shape goes to the controller's registers alone, so the start line that the BIOS reports
  // stays as it was before the cursor was hidden.
  EXPECT_EQ(pc::ReadCursor().startLine, before.startLine) << "the BIOS is not told";
  SetCursorShape(BlockCursor);
  pc::KeyWaiting();
  EXPECT_EQ(Machine().Cursor(), pc::CursorLook::Block);
}

TEST_F(EditTest, TheNormalCursorComesBackAtProgramEnd) {
  for (const bool endsByError : {false, true}) {
    SCOPED_TRACE(endsByError ? "run-time error" : "normal end");
    // The program hides the cursor and never shows it again itself, so putting it back has to
    // happen as the program ends, after a plain return as well as after a run-time error.
    Machine().Run([endsByError](const std::vector<std::string>&) {
      DetectDisplay();
      InitCursor();
      SetCursorShape(HiddenCursor);
      if (endsByError) pc::dos::RunError(2);
      return 0;
    });
    EXPECT_EQ(ControllerShape(), NormalCursor);
  }
}

}  // namespace

}  // namespace lexor
