#include "lexor/shell/menu_effects.h"

#include "lexor/panel/lesson_state.h"
#include "lexor/panel/panel_geometry.h"
#include "lexor/screen/display.h"
#include "lexor/screen/popup.h"
#include "lexor/screen/toolkit_state.h"

namespace lexor {

namespace {

constexpr std::uint8_t kSingleFrame = 0;
// The menu's column while a panel is open.
constexpr std::uint8_t kSlideColumn = 2;
// A frame and a blank column on each side of the items.
constexpr std::uint8_t kBoxSideColumns = 4;
// Box rows besides the items (frame, blank, blank, frame), plus the shadow row.
constexpr std::uint8_t kBoxRowsWithShadow = 5;
// Repainted right of the box at each step to the left: its old right
// border, its old two-column shadow and one column more.
constexpr std::uint8_t kRepaintRightOfBox = 4;
// Repainted at each step to the right: the column the box leaves and the
// one after it.
constexpr std::uint8_t kRepaintLeftOfBox = 2;
// The shadow below the box starts two columns right of it and so trails one
// step behind those two columns; the repaint at rest takes one column more,
// or the last step's shadow would leave a dark cell under the menu.
constexpr std::uint8_t kRepaintAtRest = 3;
constexpr std::uint8_t kJointChar = 198;      // double-to-single joint in the border
constexpr std::uint8_t kLineChar = 205;       // double horizontal line
constexpr std::uint8_t kArrowChar = 16;       // right-pointing triangle
constexpr TextAttr kConnectorShadow = 8;      // dark grey on black

std::uint8_t BoxWidth() {
  return static_cast<std::uint8_t>(LessonMainMenu.items[0].size() + kBoxSideColumns);
}

std::uint8_t RowsWithShadow() {
  return static_cast<std::uint8_t>(LessonMainMenu.itemCount + kBoxRowsWithShadow);
}

Text OneChar(std::uint8_t ch) {
  Text text;
  text.push_back(ch);
  return text;
}

}  // namespace

void SlideMenuAway() {
  const std::uint8_t home = LessonMainMenu.leftColumn;
  LessonMainMenu.frameStyle = kSingleFrame;
  for (int n = home - 1; n >= kSlideColumn; --n) {
    WaitRetrace();
    RestoreFromImage(LessonMainMenu.topRow, static_cast<std::uint8_t>(n + BoxWidth()), RowsWithShadow(),
                     kRepaintRightOfBox, BackgroundImage);
    LessonMainMenu.leftColumn = static_cast<std::uint8_t>(n);
    MenuOpen(LessonMainMenu);
  }
  LessonMainMenu.leftColumn = home;
}

void DrawMenuConnector() {
  const auto row = static_cast<std::uint8_t>(LessonMainMenu.topRow + LessonMainMenu.currentItem + 1);
  // The box stands at column 2 with its right border in column 26; the line
  // starts right of it.
  const auto first = static_cast<std::uint8_t>(kSlideColumn + BoxWidth());
  const auto last = static_cast<std::uint8_t>(kPanelLeft - 1);
  WriteTextKeepAttr(row, static_cast<std::uint8_t>(first - 1), OneChar(kJointChar));
  for (std::uint8_t col = first; col <= last; ++col) {
    WriteText(row, col, MenuColour, OneChar(kLineChar));
    if (ColourDisplay) FillAttr(static_cast<std::uint8_t>(row + 1), static_cast<std::uint8_t>(col + 1), 1, 1, kConnectorShadow);
    WaitRetrace();
  }
  WriteText(row, last, MenuColour, OneChar(kArrowChar));
}

void SlideMenuBack() {
  const std::uint8_t home = LessonMainMenu.leftColumn;
  LessonMainMenu.frameStyle = kSingleFrame;
  for (int n = kSlideColumn; n <= home - 1; ++n) {
    WaitRetrace();
    RestoreFromImage(LessonMainMenu.topRow, static_cast<std::uint8_t>(n - 1), RowsWithShadow(), kRepaintLeftOfBox,
                     BackgroundImage);
    LessonMainMenu.leftColumn = static_cast<std::uint8_t>(n);
    MenuOpen(LessonMainMenu);
  }
  LessonMainMenu.leftColumn = home;
  RestoreFromImage(LessonMainMenu.topRow, static_cast<std::uint8_t>(home - 1), RowsWithShadow(), kRepaintAtRest,
                   BackgroundImage);
}

}  // namespace lexor
