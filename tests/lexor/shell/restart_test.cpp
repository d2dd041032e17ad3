// LEXOR run again in the same process, as a web page starts it again: the
// second run shows what the first showed, and every way out gives the
// store back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "lexor/vocab/vocabulary.h"
#include "pc/heap.h"
#include "pc/keyboard.h"
#include "pc/screen_memory.h"
#include "tests/lexor/shell/lexor_test.h"

namespace lexor {

namespace {

using lexor_test::LexorTest;
using pc::headless::HeadlessMachine;
namespace scan = pc::scan;

// Everything the learner sees: the cells and the cursor.
struct Shown {
  pc::ScreenBuffer cells{};
  pc::CursorLook cursor = pc::CursorLook::Normal;
  int cursorRow = 0;
  int cursorColumn = 0;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
  *out << "cursor " << static_cast<int>(shown.cursor) << " at " << shown.cursorRow << "," << shown.cursorColumn
       << "\n";
  for (int row = 0; row < pc::kScreenRows; ++row) {
    std::string text;
    for (int col = 0; col < pc::kScreenColumns; ++col) {
      text += static_cast<char>(shown.cells[static_cast<std::size_t>((row * pc::kScreenColumns + col) * 2)]);
    }
    *out << test_support::Utf8(text) << "\n";
  }
}

class RestartTest : public LexorTest {
 protected:
  Shown Screen() {
    return {pc::ScreenMemory(), Machine().Cursor(), Machine().CursorRow(), Machine().CursorColumn()};
  }

  // From the main menu into the test configuration, over to the number
  // field, insert mode on and a digit typed; the run stops there, waiting
  // for the next key. It leaves behind what a run changes: the menu's
  // highlight, insert mode, the last key, the loaded store.
  Shown RunIntoTheNumberField() {
    PressLater(scan::Down);
    PressLater(scan::Enter);
    PressLater(scan::Down);
    PressLater(scan::Ins);
    TypeLater("2");
    EXPECT_EQ(RunLexor({"NT"}).exitCode, HeadlessMachine::kScriptEnded);
    return Screen();
  }
};

TEST_F(RestartTest, ASecondRunShowsWhatTheFirstShowed) {
  const Shown first = RunIntoTheNumberField();
  ASSERT_EQ(first.cursor, pc::CursorLook::Block) << "insert mode is on in the field";
  ExpectText(12, 60, "2\xFA\xFA");
  const Shown second = RunIntoTheNumberField();
  EXPECT_EQ(second, first);
}

struct WayOut {
  const char* name;
  int exitCode;
  bool exitAsked;  // Esc and Y on the menu; else the front end ends the run at the menu
};
void PrintTo(const WayOut& c, std::ostream* out) { *out << c.name; }

class WayOutTest : public RestartTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(WayOutTest, GivesTheStoreBack) {
  if (GetParam().exitAsked) {
    PressLater(scan::Esc);
    TypeLater("y");
  }
  EXPECT_EQ(RunLexor({"NT"}).exitCode, GetParam().exitCode);
  EXPECT_EQ(FirstEntry(), nullptr);
  EXPECT_EQ(SectionCount[kWordsSection], 0);
  EXPECT_EQ(pc::MaxAvail(), DefaultSettings().heapBytes);
}

INSTANTIATE_TEST_SUITE_P(Ends, WayOutTest,
                         ::testing::Values(WayOut{"ConfirmedExit", 0, true},
                                           WayOut{"FrontEndEnds", HeadlessMachine::kScriptEnded, false}),
                         [](const ::testing::TestParamInfo<WayOut>& param) { return std::string(param.param.name); });

}  // namespace

}  // namespace lexor
