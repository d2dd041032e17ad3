// The menu effects and the curtain, called on their own on the headless
// machine, timed by its virtual clock.
#include <gtest/gtest.h>

#include <string>

#include "lexor/screen/display.h"
#include "lexor/screen/popup.h"
#include "lexor/shell/background.h"
#include "lexor/panel/curtain.h"
#include "lexor/shell/main_menu.h"
#include "lexor/shell/menu_effects.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/clock.h"
#include "tests/lexor/shell/lexor_test.h"

namespace lexor {

namespace {

using lexor_test::LexorTest;

// The time of n frames, to the next whole microsecond.
constexpr pc::Microseconds Frames(int n) {
  return (n * pc::kMicrosecondsPerSecond + pc::kFramesPerSecond - 1) / pc::kFramesPerSecond;
}
constexpr int kSlideSteps = 25;  // from column 27 to column 2

struct Snapshot {
  std::string cells;
};

Snapshot Take(pc::headless::HeadlessMachine& machine) {
  Snapshot shot;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      shot.cells += static_cast<char>(machine.Char(row, col));
      shot.cells += static_cast<char>(machine.Attr(row, col));
    }
  }
  return shot;
}

// Row and column of the first cell that differs, or "none".
std::string FirstDifference(const Snapshot& a, const Snapshot& b) {
  for (std::size_t i = 0; i < a.cells.size(); i += 2) {
    if (a.cells.compare(i, 2, b.cells, i, 2) != 0) {
      const std::size_t cell = i / 2;
      return "row " + std::to_string(cell / 80 + 1) + ", column " + std::to_string(cell % 80 + 1);
    }
  }
  return "none";
}

// The screen as the main loop leaves it: background, saved, and the menu.
class EffectsTest : public LexorTest {
 protected:
  void SetUp() override {
    ResetLessonState();
    DetectDisplay();
    SetRetracePort();
    LanguageName = "Spanish";
    DrawBackground();
    SaveRect(1, 1, 25, 80, BackgroundImage);
    LessonMainMenu.frameStyle = 1;
    MenuOpen(LessonMainMenu);
  }

  // Whether the cells from column `from` to 80 of the rows hold the background.
  void ExpectBackgroundRight(int top, int bottom, int from) {
    for (int row = top; row <= bottom; ++row) {
      for (int col = from; col <= 80; ++col) {
        const ScreenCell cell = BackgroundImage.cells[static_cast<std::size_t>((row - 1) * 80 + col - 1)];
        ASSERT_EQ(CellAt(Machine(), row, col), cell) << row << "," << col << "\n" << ScreenDump();
      }
    }
  }
};

TEST_F(EffectsTest, SlideAwayTakes25RetracesAndLeavesTheMenuAtColumn2) {
  const pc::Microseconds start = Machine().Now();
  SlideMenuAway();
  const pc::Microseconds took = Machine().Now() - start;
  EXPECT_GT(took, Frames(kSlideSteps - 1));
  EXPECT_LE(took, Frames(kSlideSteps));

  ExpectText(8, 2, "\xDA\xC4");
  ExpectText(8, 8, " Main Menu ");
  ExpectAttr(8, 8, 0x13, 11, "cyan title of the single frame");
  ExpectText(15, 26, "\xD9");
  ExpectText(10, 4, " Learn Spanish       ");
  ExpectAttr(10, 4, 0x70, 21, "the highlight moves with the box");
  ExpectAttr(16, 4, 0x08, 25, "shadow below");
  ExpectAttr(9, 27, 0x08, 2, "shadow right");
  ExpectBackgroundRight(8, 8, 27);
  ExpectBackgroundRight(9, 16, 29);
  ExpectBackgroundRight(16, 16, 29);
  EXPECT_EQ(LessonMainMenu.leftColumn, 27) << "the record keeps the menu's own column";
  EXPECT_EQ(LessonMainMenu.frameStyle, 0);
}

TEST_F(EffectsTest, ConnectorJoinsTheHighlightedItemToThePanel) {
  LessonMainMenu.currentItem = 2;
  SlideMenuAway();
  const pc::Microseconds start = Machine().Now();
  DrawMenuConnector();
  const pc::Microseconds took = Machine().Now() - start;
  EXPECT_GT(took, Frames(5)) << "one retrace per cell of the line";
  EXPECT_LE(took, Frames(6));

  // Item 2 is on row 11.
  ExpectText(11, 26, "\xC6\xCD\xCD\xCD\xCD\xCD\x10");
  ExpectAttr(11, 26, 0x13, 7);
  ExpectAttr(12, 28, 0x08, 6, "the line's shadow");
  ExpectAttr(12, 34, 0x7F, 1, "nothing beyond the arrow's shadow");
  ExpectText(11, 33, "\xB1");
}

TEST_F(EffectsTest, SlideBackRestoresTheMenuScreenExactly) {
  const Snapshot before = Take(Machine());
  SlideMenuAway();
  DrawMenuConnector();
  const pc::Microseconds start = Machine().Now();
  SlideMenuBack();
  const pc::Microseconds took = Machine().Now() - start;
  EXPECT_GT(took, Frames(kSlideSteps - 1));
  EXPECT_LE(took, Frames(kSlideSteps));
  EXPECT_EQ(LessonMainMenu.leftColumn, 27);

  // The main loop then opens the menu again in its own frame.
  LessonMainMenu.frameStyle = 1;
  MenuOpen(LessonMainMenu);
  EXPECT_EQ(FirstDifference(before, Take(Machine())), "none") << ScreenDump();
}

struct CurtainCase {
  std::uint8_t top, left, rowSpan, width;
};
void PrintTo(const CurtainCase& c, std::ostream* out) {
  *out << "(" << int{c.top} << ", " << int{c.left} << ", " << int{c.rowSpan} << ", " << int{c.width} << ")";
}

class CurtainTest : public LexorTest, public ::testing::WithParamInterface<CurtainCase> {};

// The background is a pattern of its own; the screen over it is marked, so
// every cell shows whether the curtain repainted it.
TEST_P(CurtainTest, RepaintsOnlyItsRectangleFromTheBackground) {
  DetectDisplay();
  SetRetracePort();
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      Text ch;
      ch.push_back(static_cast<std::uint8_t>('A' + (row + col) % 26));
      WriteText(static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col),
                static_cast<TextAttr>(row + col), ch);
    }
  }
  SaveRect(1, 1, 25, 80, BackgroundImage);
  FillRect(1, 1, 25, 80, 0x4F, 'X');

  const CurtainCase c = GetParam();
  const pc::Microseconds start = Machine().Now();
  CloseCurtain(c.top, c.left, c.rowSpan, c.width);
  const int steps = c.rowSpan / 2 + 1;
  EXPECT_GE(Machine().Now() - start, Frames(steps - 1) + 10 * pc::kMicrosecondsPerMillisecond);

  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      const bool inside = row >= c.top && row <= c.top + c.rowSpan && col >= c.left && col < c.left + c.width;
      const int ch = inside ? 'A' + (row + col) % 26 : 'X';
      const int attr = inside ? row + col : 0x4F;
      ASSERT_EQ(Machine().Char(row, col), ch) << row << "," << col << (inside ? " inside" : " outside");
      ASSERT_EQ(Machine().Attr(row, col), attr) << row << "," << col;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Panels, CurtainTest,
                         ::testing::Values(CurtainCase{4, 33, 19, 47},  // browser and test: rows 4-23, columns 33-79
                                           CurtainCase{4, 33, 17, 45},  // test configuration: rows 4-21
                                           CurtainCase{10, 5, 0, 3},    // one row
                                           CurtainCase{5, 1, 1, 80},    // two rows, the full width
                                           CurtainCase{6, 40, 4, 10})); // even span: the middle row twice

}  // namespace

}  // namespace lexor
