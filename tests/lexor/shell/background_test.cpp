// The shaded background, cell by cell, and its saved copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "lexor/screen/display.h"
#include "lexor/shell/background.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/clock.h"
#include "tests/lexor/shell/lexor_test.h"

namespace lexor {

namespace {

using lexor_test::LexorTest;

constexpr std::uint8_t kShade = 177;
constexpr std::uint8_t kBlock = 219;
constexpr std::uint8_t kShades[] = {0x08, 0x07, 0x78, 0x7F};

// The pattern as it is described: bands of three rows that brighten towards
// row 13 (a white bar), and one-column strips in every other column from each
// edge, two per shade, each running over the rows of its shade's bands and
// all rows between them. Rows 1 and 25 are left to the caller.
ScreenCell PatternCell(int row, int col) {
  const int fromEdge = std::min(col - 1, 80 - col);  // 0 for columns 1 and 80
  if (fromEdge % 2 == 0 && fromEdge < 16) {
    const int shade = fromEdge / 4;
    if (row >= 3 * shade + 1 && row <= 25 - 3 * shade) return {kShade, kShades[shade]};
  }
  if (row == 13) return {kBlock, 0x0F};
  return {kShade, kShades[std::min(row - 1, 25 - row) / 3]};
}

class BackgroundTest : public LexorTest {
 protected:
  void DrawIt() {
    DetectDisplay();
    LanguageName = "Spanish";
    DrawBackground();
  }
};

TEST_F(BackgroundTest, PatternCellByCell) {
  DrawIt();
  for (int row = 2; row <= 24; ++row) {
    for (int col = 1; col <= 80; ++col) {
      ASSERT_EQ(CellAt(Machine(), row, col), PatternCell(row, col))
          << "row " << row << ", column " << col << "\n" << ScreenDump();
    }
  }
}

// A few cells read straight off the layout, so that the table above is not
// only checked against itself.
TEST_F(BackgroundTest, LandmarkCells) {
  DrawIt();
  ExpectAttr(2, 40, 0x08, 1, "outer band");
  ExpectAttr(5, 40, 0x07, 1, "second band");
  ExpectAttr(8, 40, 0x78, 1, "third band");
  ExpectAttr(11, 40, 0x7F, 1, "inner band");
  ExpectAttr(15, 40, 0x7F, 1, "inner band below row 13");
  ExpectAttr(21, 40, 0x07, 1, "second band at the bottom");
  ExpectText(13, 16, std::string(50, '\xDB'));
  ExpectAttr(13, 16, 0x0F, 50, "row 13");
  ExpectText(13, 1, "\xB1\xDB\xB1\xDB\xB1");
  ExpectAttr(13, 15, 0x7F, 1, "strip through row 13");
  ExpectAttr(13, 66, 0x7F, 1, "strip through row 13");
  ExpectAttr(4, 5, 0x07, 1, "strip of the second shade");
  ExpectAttr(22, 74, 0x07, 1, "strip of the second shade");
  ExpectAttr(3, 5, 0x08, 1, "above the strip: the outer band");
  ExpectAttr(9, 13, 0x78, 1, "above the inner strip: the third band");
}

TEST_F(BackgroundTest, StatusLineFillsRow1AndRow25IsBlank) {
  DrawIt();
  const std::string row = Machine().Row(1);
  ASSERT_EQ(row.size(), 80u);
  EXPECT_TRUE(row.starts_with("Spanish Lexor              ")) << row;
  EXPECT_NE(row[27], ' ') << "the credit starts in column 28: " << row;
  EXPECT_NE(row[79], ' ') << "the credit ends in column 80: " << row;
  EXPECT_NE(row.find("Ubo Language Disks"), std::string::npos) << row;
  ExpectAttr(1, 1, 0x0F, 27, "language and program name");
  ExpectAttr(1, 28, 0x07, 53, "credit");
  ExpectText(25, 1, std::string(80, ' '));
  ExpectAttr(25, 1, 0x0F, 80);
}

TEST_F(BackgroundTest, HidesTheCursor) {
  DrawIt();
  pc::Delay(1);  // the screen is shown at a wait
  EXPECT_EQ(Machine().Cursor(), pc::CursorLook::Hidden);
}

TEST_F(BackgroundTest, StartUpSavesTheBackgroundWithoutTheMenu) {
  RunLexor({"NT"});
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      const ScreenCell cell = BackgroundImage.cells[static_cast<std::size_t>((row - 1) * 80 + col - 1)];
      const bool row1 = row == 1;
      const bool row25 = row == 25;
      if (row1 || row25) {
        ASSERT_EQ(cell.attr, row1 && col <= 27 ? 0x0F : row1 ? 0x07 : 0x0F) << row << "," << col;
        continue;
      }
      ASSERT_EQ(cell, PatternCell(row, col)) << row << "," << col;
    }
  }
  EXPECT_EQ(BackgroundImage.width, 80);
  EXPECT_EQ(BackgroundImage.height, 25);
}

}  // namespace

}  // namespace lexor
