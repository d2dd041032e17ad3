#include "lexor/shell/menu_effects.h"

#include "lexor/screen/display.h"
#include "lexor/screen/popup.h"
#include "lexor/shell/background.h"
#include "lexor/shell/main_menu.h"

namespace {

constexpr std::uint8_t kSingleFrame = 0;
// The menu's column while a panel is open.
constexpr std::uint8_t kSlideColumn = 2;
// A frame and a blank column on each side of the items.
constexpr std::uint8_t kBoxSideColumns = 4;
// Box rows besides the items (frame, blank, blank, frame), plus the shadow row.
constexpr std::uint8_t kBoxRowsWithShadow = 5;
// Right of the box moving left: its old right border, its old two-column
// shadow and one more column.
constexpr std::uint8_t kColumnsLeftBehind = 4;
// Left of the box moving right: the column it leaves and the one after it.
constexpr std::uint8_t kColumnsLeftAhead = 2;
// The bottom shadow strip starts two columns right of the box, so after
// the last step it has left one darkened cell one column further on.
constexpr std::uint8_t kColumnsLeftAtRest = 3;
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
                     kColumnsLeftBehind, BackgroundImage);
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
  const auto last = static_cast<std::uint8_t>(kPanelLeftColumn - 1);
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
    RestoreFromImage(LessonMainMenu.topRow, static_cast<std::uint8_t>(n - 1), RowsWithShadow(), kColumnsLeftAhead,
                     BackgroundImage);
    LessonMainMenu.leftColumn = static_cast<std::uint8_t>(n);
    MenuOpen(LessonMainMenu);
  }
  LessonMainMenu.leftColumn = home;
  RestoreFromImage(LessonMainMenu.topRow, static_cast<std::uint8_t>(home - 1), RowsWithShadow(), kColumnsLeftAtRest,
                   BackgroundImage);
}
