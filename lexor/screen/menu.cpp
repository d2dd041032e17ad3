// Pop-up menus: a framed list with a highlight bar, arrow keys and hotkeys.
#include <algorithm>

#include "lexor/screen/popup.h"
#include "lexor/screen/text.h"
#include "lexor/screen/toolkit_state.h"
#include "pc/screen_memory.h"
#include "pc/keyboard.h"

namespace lexor {

namespace {

// A frame row and a blank row above and below the items; a frame column and
// a blank column on each side.
constexpr int kBorderRows = 4;
constexpr int kBorderColumns = 4;
constexpr int kItemIndent = 2;
// The title starts one column left of its title column.
constexpr int kLeftmostTitleColumn = 2;
constexpr TextAttr kBackgroundMask = 0xF0;
constexpr TextAttr kBrightTitle = 0x0F;
constexpr TextAttr kCyanTitle = 0x03;
constexpr std::uint8_t kShiftKeys = pc::kShiftLeft | pc::kShiftRight;
constexpr std::uint8_t kCaseDistance = 'a' - 'A';

bool IsLower(std::uint8_t ch) { return ch >= 'a' && ch <= 'z'; }
bool IsCapital(std::uint8_t ch) { return ch >= 'A' && ch <= 'Z'; }

// The first non-blank character of an item, in upper case (0 for none).
std::uint8_t HotkeyOf(const MenuText& item) {
  for (std::size_t i = 0; i < item.size(); ++i) {
    if (item[i] != ' ') return IsLower(item[i]) ? static_cast<std::uint8_t>(item[i] - kCaseDistance) : item[i];
  }
  return 0;
}

bool IsItem(const MenuRecord& menu, int item) { return item >= 1 && item <= menu.itemCount; }

void DrawItem(const MenuRecord& menu, int item, TextAttr attr) {
  if (!IsItem(menu, item)) return;
  WriteText(static_cast<std::uint8_t>(menu.topRow + item + 1), static_cast<std::uint8_t>(menu.leftColumn + kItemIndent),
            attr, menu.items[static_cast<std::size_t>(item - 1)]);
}

// The next item with the hotkey after the current one, going on from item 1
// and trying the current item last; 0 when none has it.
int FindHotkey(const MenuRecord& menu, std::uint8_t key) {
  for (int step = 1; step <= menu.itemCount; ++step) {
    const int item = (menu.currentItem + step - 1) % menu.itemCount + 1;
    if (menu.hotkeys[static_cast<std::size_t>(item - 1)] == key) return item;
  }
  return 0;
}

}  // namespace

void MenuOpen(MenuRecord& menu) {
  std::size_t count = 0;
  std::size_t longest = 0;
  while (count < menu.items.size() && !menu.items[count].empty()) {
    longest = std::max(longest, menu.items[count].size());
    menu.hotkeys[count] = HotkeyOf(menu.items[count]);
    ++count;
  }
  menu.itemCount = static_cast<std::uint8_t>(count);
  const int height = static_cast<int>(count) + kBorderRows;
  const int width = static_cast<int>(longest) + kBorderColumns;
  // Centring takes half the free rows and columns as the 1-based top row and
  // left column: one row higher and one column further left than the exact
  // middle. The main menu so stands on rows 8 to 15, columns 27 to 51, where
  // the slide effects and the connector expect it.
  if (menu.topRow == 0 && menu.leftColumn == 0) {
    menu.topRow = static_cast<std::uint8_t>((pc::kScreenRows - height) / 2);
    menu.leftColumn = static_cast<std::uint8_t>((pc::kScreenColumns - width) / 2);
  }
  // Left of the box's border when the title is wider than the box, but
  // never left of column 1.
  const int titleColumn = menu.leftColumn + (width - static_cast<int>(menu.title.size())) / 2;
  menu.titleColumn = static_cast<std::uint8_t>(std::max(titleColumn, kLeftmostTitleColumn));

  const auto boxHeight = static_cast<std::uint8_t>(height);
  const auto boxWidth = static_cast<std::uint8_t>(width);
  DrawShadow(menu.topRow, menu.leftColumn, boxHeight, boxWidth);
  DrawFrame(menu.topRow, menu.leftColumn, boxHeight, boxWidth, MenuColour, MenuColour,
            menu.frameStyle != 0 ? DoubleFrame : SingleFrame);
  if (!menu.title.empty()) {
    const TextAttr titleAttr = (MenuColour & kBackgroundMask) | (menu.frameStyle != 0 ? kBrightTitle : kCyanTitle);
    WriteText(menu.topRow, static_cast<std::uint8_t>(menu.titleColumn - 1), titleAttr, menu.title);
  }
  menu.previousItem = menu.currentItem;
  MenuRedraw(menu);
}

void MenuRedraw(const MenuRecord& menu) {
  for (int item = 1; item <= menu.itemCount; ++item) DrawItem(menu, item, MenuColour);
  DrawItem(menu, menu.currentItem, HighlightColour);
}

void MenuSelect(MenuRecord& menu) {
  // Keys typed before the menu appeared are not a choice.
  FlushKeys();
  bool done = false;
  while (!done) {
    ReadKeyPress(LastChar, LastScan);
    if (IsLower(LastChar)) LastChar = static_cast<std::uint8_t>(LastChar - kCaseDistance);
    if (IsCapital(LastChar) && menu.itemCount > 0) {
      const int match = FindHotkey(menu, LastChar);
      if (match != 0) {
        menu.currentItem = static_cast<std::uint8_t>(match);
        // A hotkey typed with Shift held chooses its item at once.
        if ((pc::ShiftState() & kShiftKeys) != 0) LastScan = pc::scan::Enter;
      }
    }
    int current = menu.currentItem;
    switch (LastScan) {
      case pc::scan::Up: --current; break;
      case pc::scan::Down: ++current; break;
      case pc::scan::Enter:
      case pc::scan::Esc:
      case pc::scan::F1: done = true; break;
      default: break;
    }
    if (current > menu.itemCount) current = 1;
    if (current == 0) current = menu.itemCount;
    menu.currentItem = static_cast<std::uint8_t>(current);

    DrawItem(menu, menu.previousItem, MenuColour);
    DrawItem(menu, menu.currentItem, HighlightColour);
    menu.previousItem = menu.currentItem;
  }
}

}  // namespace lexor
