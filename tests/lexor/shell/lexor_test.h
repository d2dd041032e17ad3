#pragma once
// LEXOR on the headless machine: a folder with a small vocabulary and the
// shipped title picture, keys scripted one second apart (message boxes and
// menus discard keys typed ahead, so each key comes after the screen that
// takes it), and the program's own screen positions.
#include <string>
#include <string_view>
#include <vector>

#include "lexor/panel/lesson_state.h"
#include "lexor/screen/toolkit_state.h"
#include "pc/machine.h"
#include "tests/lexor/screen/printers.h"
#include "tests/support/screen_test.h"

namespace lexor {

namespace lexor_test {

// Where the main menu stands once centred: rows 8 to 15, columns 27 to 51,
// items on rows 10 to 13 from column 29.
inline constexpr int kMenuTop = 8;
inline constexpr int kMenuLeft = 27;
inline constexpr int kMenuBottom = 15;
inline constexpr int kMenuRight = 51;
inline constexpr int kFirstItemRow = 10;
inline constexpr int kItemColumn = 29;
inline constexpr std::uint8_t kHighlight = 0x70;
inline constexpr std::uint8_t kMenuColour = 0x13;

class LexorTest : public test_support::ScreenTest {
 protected:
  LexorTest();

  // Spanish.src, .phr and .eng with this many words and phrases.
  void WriteVocabulary(int words, int phrases);
  // Each character as a key, one second after the key before.
  void TypeLater(std::string_view cp437);
  // A key by scan code (and character), one second after the key before.
  void PressLater(std::uint8_t scan, std::uint8_t ch = 0);
  // Runs LEXOR to its end (or until it waits for a key after the script).
  pc::RunResult RunLexor(const std::vector<std::string>& args = {});

  // Which main menu item shows the highlight (0 for none).
  int HighlightedItem();
  // Whether the centred white-on-red box with this first line is shown.
  bool BoxShows(std::string_view line);

 private:
  pc::Microseconds NextKeyTime();
  pc::Microseconds nextKey_ = 0;
};

}  // namespace lexor_test

}  // namespace lexor
