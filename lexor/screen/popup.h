#pragma once
// Pop-up message boxes and menus.
// Implemented in message_box.cpp and menu.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "lexor/screen/display.h"
#include "lexor/screen/short_string.h"

namespace lexor {

// A set of byte values 0 to 135: keys that close a message box, characters
// an edit field takes, scan codes that end it. A value above 135 is never a
// member.
class KeySet {
 public:
  static constexpr int kLargestMember = 135;

  constexpr KeySet() = default;
  constexpr KeySet(std::initializer_list<std::uint8_t> members) {
    for (const std::uint8_t member : members) insert(member);
  }
  // The set of the values first to last.
  static constexpr KeySet Range(std::uint8_t first, std::uint8_t last) {
    KeySet set;
    set.insertRange(first, last);
    return set;
  }

  constexpr bool contains(std::uint8_t value) const {
    return value <= kLargestMember && (words_[value / kWordBits] >> (value % kWordBits) & 1U) != 0;
  }
  // Adds a value; values above 135 are ignored.
  constexpr KeySet& insert(std::uint8_t value) {
    if (value <= kLargestMember) words_[value / kWordBits] |= std::uint64_t{1} << (value % kWordBits);
    return *this;
  }
  // Adds the values first to last.
  constexpr KeySet& insertRange(std::uint8_t first, std::uint8_t last) {
    for (int value = first; value <= last; ++value) insert(static_cast<std::uint8_t>(value));
    return *this;
  }
  friend constexpr bool operator==(const KeySet&, const KeySet&) = default;

 private:
  static constexpr int kWordBits = 64;
  std::array<std::uint64_t, (kLargestMember + kWordBits) / kWordBits> words_{};
};

// A message box's text: up to 20 lines of at most 70 characters; it ends at
// the first empty line. Lines keep their leading blanks.
inline constexpr std::size_t kMessageLines = 20;
using MessageLine = ShortString<70>;
using MessageText = std::array<MessageLine, kMessageLines>;

// A menu and its state, kept between uses (the program's menus are globals
// that the menu operations update in place).
inline constexpr std::size_t kMenuItems = 10;
using MenuText = ShortString<80>;
struct MenuRecord {
  MenuText title{};                              // in the top border; empty for none
  std::array<MenuText, kMenuItems> items{};      // items 1-10; the list ends at the first empty one
  std::array<std::uint8_t, kMenuItems> hotkeys{};  // first non-blank of each item, upper case (MenuOpen)
  std::uint8_t currentItem = 1;                  // the highlighted item, 1-based
  std::uint8_t previousItem = 1;                 // the item drawn highlighted before the last move
  std::uint8_t itemCount = 0;                    // set by MenuOpen
  std::uint8_t topRow = 0;                       // top border row; 0 with leftColumn 0: centre
  std::uint8_t leftColumn = 0;                   // left border column
  std::uint8_t titleColumn = 0;                  // set by MenuOpen; the title starts one column left of it
  std::uint8_t frameStyle = 0;                   // nonzero: double frame, bright title; 0: single, cyan
};

// Cyan on blue: every menu's frame, interior and items.
inline constexpr TextAttr MenuColour = 19;
// Black on light grey: the current item.
inline constexpr TextAttr HighlightColour = 112;

// Draws a message box: a double frame in attr around the lines, with a
// shadow. Row 0 or column 0 centres on that axis (the row one above the
// usual centre).
void DrawMessageText(std::uint8_t row, std::uint8_t col, TextAttr attr, const MessageText& text);
// Shows a message box, waits for a character in keys or for Esc, and puts
// the whole screen back. Keys typed ahead are discarded. On return LastChar
// (above 90 less 32) and LastScan hold the closing key.
void MessageBox(std::uint8_t row, std::uint8_t col, TextAttr attr, const MessageText& text, const KeySet& keys);
// Counts the items, fills in the hotkeys, places the box (centred when top
// row and left column are both 0, stored in the record) and draws the menu.
void MenuOpen(MenuRecord& menu);
// Redraws every item and the highlight on the current item.
void MenuRedraw(const MenuRecord& menu);
// Moves the highlight with Up, Down and hotkeys until Enter (28), Esc (1) or
// F1 (59), left in LastScan; a hotkey with Shift held chooses at once. The
// choice is menu.currentItem. Redraws only two items per key.
void MenuSelect(MenuRecord& menu);

}  // namespace lexor
