#include "lexor/test/configure.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "lexor/panel/curtain.h"
#include "lexor/panel/hint_row.h"
#include "lexor/panel/lesson_state.h"
#include "lexor/panel/panel_geometry.h"
#include "lexor/screen/display.h"
#include "lexor/screen/edit.h"
#include "lexor/screen/toolkit_state.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/keyboard.h"
#include "pc/time.h"
#include "pc/video.h"

namespace lexor {

namespace {

constexpr TextAttr kBoxAttr = 0x30;           // black on cyan
constexpr TextAttr kMarkFocusAttr = 0x3F;     // white on cyan: the level field has the focus
constexpr TextAttr kMarkIdleAttr = 0x36;      // brown on cyan
constexpr TextAttr kNumberAttr = 0x17;        // light grey on blue
constexpr TextAttr kNumberEditAttr = 0x1F;    // white on blue, while typing
constexpr TextAttr kLevelHintRowAttr = 0x0F;  // row 25 behind the level hint
constexpr TextAttr kCountHintRowAttr = kHintRowAttr;  // row 25 behind the number hint
constexpr TextAttr kWarningAttr = 0x4F;       // white on red

// The box: vertically centred, its left edge in the panels' column.
constexpr std::uint8_t kBoxColumn = kPanelLeft;
constexpr std::uint8_t kLevelRow = 10;
constexpr std::uint8_t kLevelOneColumn = 47;
constexpr std::uint8_t kLevelTwoColumn = 60;
constexpr std::uint8_t kNumberRow = 12;
constexpr std::uint8_t kNumberColumn = 60;
constexpr std::uint8_t kNumberDigits = 3;

constexpr std::string_view kMark = "\xFB";  // the check mark

// The wiped area: rows 4 to 21, columns 33 to 78, so that the box's shadow
// (two columns right of its edge in column 76) goes with it.
constexpr std::uint8_t kCurtainTop = kPanelTop;
constexpr std::uint8_t kCurtainRowSpan = 17;
constexpr std::uint8_t kCurtainWidth = 46;

constexpr TextAttr kKeyAttr = 0x0F;   // the keys named in a hint line
constexpr TextAttr kHintAttr = 0x07;  // what they do

void DrawLevel(bool levelFocus) {
  const TextAttr markAttr = levelFocus ? kMarkFocusAttr : kMarkIdleAttr;
  const bool levelOne = TestLevel == kLevelOne;
  WriteText(kLevelRow, levelOne ? kLevelTwoColumn : kLevelOneColumn, kBoxAttr, " ");
  WriteText(kLevelRow, levelOne ? kLevelOneColumn : kLevelTwoColumn, markAttr, Text(kMark));
}

void DrawCount() {
  WriteText(kNumberRow, kNumberColumn, kNumberAttr, "   ");
  WriteText(kNumberRow, kNumberColumn, kNumberAttr, IntToText(static_cast<std::uint16_t>(QuestionCount)));
}

void ShowHint(TextAttr rowAttr, const ColourLine& line) {
  WaitRetrace();
  ShowHintLine(line, rowAttr);
}

// After a correction the field shows the number it became, as the edit
// field shows a text it holds, until a key comes. A digit then replaces the
// number: the field opens empty and takes it. Any other key works on the
// number in the field, so that Enter alone accepts it. Returns the text the
// field opens with.
Text HoldCorrectedNumber() {
  const Text number = IntToText(static_cast<std::uint16_t>(QuestionCount));
  FillRect(kNumberRow, kNumberColumn, 1, kNumberDigits, kNumberEditAttr, FieldFillChar);
  WriteTextKeepAttr(kNumberRow, kNumberColumn, number);
  // Where the edit field puts the cursor: after the text, on the last cell when it is full.
  const auto caret = static_cast<std::uint8_t>(std::min<std::size_t>(number.size(), kNumberDigits - 1));
  pc::SetCursorPosition(kNumberRow - 1, static_cast<std::uint8_t>(kNumberColumn - 1 + caret));
  SetCursorShape(InsertMode ? BlockCursor : NormalCursor);
  const std::optional<pc::KeyPress> key = pc::WaitForKeyUntil(pc::kForever) ? pc::WaitingKey() : std::nullopt;
  const bool digit = key && key->ch >= '0' && key->ch <= '9';
  return digit ? Text() : number;
}

// Takes a number from the edit field, which opens holding `typed`, and
// returns the scan code the box goes on with (also left in LastScan). F2
// takes the whole pool and passes the focus back to the level field (Up). A
// number outside 1 to poolTotal is set to the nearer bound, and the key that
// ended the entry is dropped (0) unless it was Esc, so that the learner sees
// the corrected number first: `corrected` tells the caller to open the field
// again holding it (HoldCorrectedNumber).
std::uint8_t EnterCount(int poolTotal, Text typed, bool& corrected) {
  static const KeySet kDigits = KeySet::Range('0', '9');
  static const KeySet kExitKeys{pc::scan::Esc, pc::scan::Enter, pc::scan::F2, pc::scan::Up, pc::scan::Down};
  ShowHint(kCountHintRowAttr, CountHelpLine);
  bool changed = false;
  EditField(kNumberRow, kNumberColumn, typed, kNumberDigits, true, kDigits, kExitKeys, LastScan, changed, kNumberAttr,
            kNumberEditAttr);
  std::uint8_t ending = LastScan;
  SetCursorShape(HiddenCursor);
  if (ending == pc::scan::F2) {
    typed = IntToText(static_cast<std::uint16_t>(poolTotal));
    ending = pc::scan::Up;
  }
  if (!typed.empty()) QuestionCount = TextToInt(typed);
  corrected = false;
  if (QuestionCount > poolTotal) {
    QuestionCount = poolTotal;
    corrected = true;
  } else if (QuestionCount < 1) {
    QuestionCount = 1;
    corrected = true;
  }
  if (corrected && ending != pc::scan::Esc) {
    ending = 0;
    LastChar = 0;
  }
  LastScan = ending;
  return ending;
}

}  // namespace

const MessageText TestConfigText{
    "            TEST CONFIGURATION",
    " ",
    "    Level: [ ] Level I  [ ] Level II    ",
    " ",
    "    Number of questions: ",
    " ",
    " ",
    "          <ENTER> - Start Test",
    "          <ESC> - Abort testing",
};

const ColourLine LevelHelpLine = MakeColourLine({{kKeyAttr, kRightLeftArrows},
                                               {kHintAttr, " - Select level I or II.   "},
                                               {kKeyAttr, kUpDownArrows},
                                               {kHintAttr, " - Allow you to change the number of questions."}});
const ColourLine CountHelpLine = MakeColourLine({{kKeyAttr, "F2"},
                                               {kHintAttr, " - Use ALL questions in the test.     "},
                                               {kKeyAttr, kUpDownArrows},
                                               {kHintAttr, " - Allow you to select a level."}});

const MessageText kNothingToTestText{
    " ",
    "There are no words or phrases to test.",
    " ",
    "      Press <SPACE> to continue.",
    " ",
};

void ConfigureTest() {
  const int poolTotal = SectionCount[kWordsSection] + SectionCount[kPhrasesSection];
  if (poolTotal < 1) {
    MessageBox(0, 0, kWarningAttr, kNothingToTestText, KeySet{' '});
    LastScan = pc::scan::Esc;
    return;
  }

  bool levelFocus = true;
  bool running = true;
  bool corrected = false;  // the last entry was corrected: the field shows the number it became
  DrawMessageText(0, kBoxColumn, kBoxAttr, TestConfigText);
  while (running) {
    DrawLevel(levelFocus);
    DrawCount();
    std::uint8_t key = 0;
    if (levelFocus) {
      ShowHint(kLevelHintRowAttr, LevelHelpLine);
      ReadKeyPress(LastChar, LastScan);
      key = LastScan;
    } else {
      const Text typed = corrected ? HoldCorrectedNumber() : Text();
      key = EnterCount(poolTotal, typed, corrected);
    }

    switch (key) {
      case pc::scan::Esc:
      case pc::scan::Enter:
        running = false;
        break;
      case pc::scan::Right:
        if (levelFocus) TestLevel = TestLevel == kLevelTwo ? kLevelOne : TestLevel + 1;
        break;
      case pc::scan::Left:
        if (levelFocus) TestLevel = TestLevel == kLevelOne ? kLevelTwo : TestLevel - 1;
        break;
      case pc::scan::Down:
      case pc::scan::Up:
        levelFocus = !levelFocus;
        break;
      default:
        break;
    }
  }
  CloseCurtain(kCurtainTop, kBoxColumn, kCurtainRowSpan, kCurtainWidth);
}

}  // namespace lexor
