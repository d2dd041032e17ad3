// What changed between two pictures of the screen.
#include "pc/host/screen_diff.h"

#include <gtest/gtest.h>

#include <vector>

namespace pc::host {
namespace {

// 25 rows of 80 columns, so 2000 cells.
constexpr int kCells = kScreenRows * kScreenColumns;

class ScreenDiffTest : public ::testing::Test {
 protected:
  ScreenDiffTest() {
    // A cell is two bytes, the character and then its attribute, hence the step of two. Both
    // pictures start out as the same blank screen.
    for (std::size_t i = 0; i < before_.cells.size(); i += 2) {
      before_.cells[i] = ' ';
      before_.cells[i + 1] = 0x07;
    }
    after_ = before_;
  }
  void Put(int row, int column, std::uint8_t ch, std::uint8_t attr) {
    // Row 3, column 10 gives (3 * 80 + 10) * 2 = 500 for the character and 501 for the attribute.
    // Only after_ is changed, so before_ stays the picture to compare with.
    const auto offset = static_cast<std::size_t>((row * kScreenColumns + column) * 2);
    after_.cells[offset] = ch;
    after_.cells[offset + 1] = attr;
  }

  ScreenPicture before_;
  ScreenPicture after_;
};

TEST_F(ScreenDiffTest, TheSamePictureChangesNothing) {
  EXPECT_TRUE(Diff(before_, after_).Empty());
}

TEST_F(ScreenDiffTest, OnlyTheChangedCellsInRowOrder) {
  // The cells are changed out of order on purpose; the result must come sorted by row. Each change
  // carries both bytes, even when only one differs.
  Put(24, 79, 'Z', 0x07);  // the last cell: character only
  Put(0, 0, ' ', 0x1F);    // the first cell: attribute only
  Put(3, 10, 'x', 0x4F);
  const ScreenChanges changes = Diff(before_, after_);
  const std::vector<CellChange> expected = {{0, 0, ' ', 0x1F}, {3, 10, 'x', 0x4F}, {24, 79, 'Z', 0x07}};
  EXPECT_EQ(changes.cells, expected);
  EXPECT_FALSE(changes.cursorChanged);
}

TEST_F(ScreenDiffTest, TheCursorsPlaceAndLookAreChanges) {
  after_.cursorColumn = 5;
  ScreenChanges changes = Diff(before_, after_);
  EXPECT_TRUE(changes.cells.empty());
  EXPECT_TRUE(changes.cursorChanged);
  // Undoes the column change, so that the cursor's look is the only difference left.
  after_ = before_;
  after_.cursor = CursorLook::Hidden;
  EXPECT_TRUE(Diff(before_, after_).cursorChanged);
}

TEST_F(ScreenDiffTest, ChangingToMonochromeChangesEveryCell) {
  // No cell byte differs here; the flag alone must make all 2000 cells count as changed.
  after_.monochrome = true;
  EXPECT_EQ(Diff(before_, after_).cells.size(), static_cast<std::size_t>(kCells));
}

TEST_F(ScreenDiffTest, AShownScreenGivesEverythingFirstAndAfterForget) {
  ShownScreen shown;
  EXPECT_EQ(shown.Show(before_).cells.size(), static_cast<std::size_t>(kCells));
  EXPECT_TRUE(shown.Show(before_).Empty());
  Put(1, 1, 'a', 0x07);
  EXPECT_EQ(shown.Show(after_).cells.size(), 1u);
  // The same picture was shown just before, so without Forget the next Show would report nothing.
  shown.Forget();
  const ScreenChanges all = shown.Show(after_);
  EXPECT_EQ(all.cells.size(), static_cast<std::size_t>(kCells));
  EXPECT_TRUE(all.cursorChanged);
}

TEST_F(ScreenDiffTest, APictureKeepsTheCursorOnTheScreen) {
  // Row 30 lies below the screen and column -2 left of it; they are brought to the nearest edges,
  // 24 and 0.
  const ScreenView view{before_.cells, 30, -2, CursorLook::Block, false};
  const ScreenPicture picture = ScreenPicture::Of(view);
  EXPECT_EQ(picture.cursorRow, kScreenRows - 1);
  EXPECT_EQ(picture.cursorColumn, 0);
  EXPECT_EQ(picture.cursor, CursorLook::Block);
}

}  // namespace
}  // namespace pc::host
