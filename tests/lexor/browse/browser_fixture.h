#pragma once
// A store of 15 words and 3 phrases, a patterned screen under the browser,
// and keys scripted one by one.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "lexor/browse/browse.h"
#include "lexor/browse/browser_state.h"
#include "lexor/panel/lesson_state.h"
#include "lexor/screen/toolkit_state.h"
#include "pc/keyboard.h"
#include "tests/lexor/vocab/store_fixture.h"

namespace lexor {

namespace browse_test {

struct Key {
  std::uint8_t scan;
  std::uint8_t ch = 0;
};
// A typed character (a letter or Esc).
Key Typed(char ch);
Key Pressed(std::uint8_t scan);

inline constexpr std::uint8_t kBackgroundChar = 177;
inline constexpr std::uint8_t kBackgroundAttr = 0x07;

class BrowserTest : public vocab_test::StoreTest {
 protected:
  BrowserTest();
  ~BrowserTest() override;

  // Loads the files and sets ListRows as start-up does.
  void LoadStore(std::string_view src, std::string_view phr, std::string_view eng);
  void LoadStandardStore();
  // Keys, each a while after the one before, so that none is thrown away as
  // typed ahead; the first one answers the section choice.
  void Script(std::initializer_list<Key> keys);
  // Runs the browser until it waits for a key the script does not give.
  void BrowseUntilKeysRunOut();

  // Whether the window and its shadow (rows 4 to 23, columns 33 to 79) were
  // wiped back to the background.
  void ExpectWindowWiped();

  // The highlighted list line: its screen row and its text.
  void ExpectHighlight(int row, std::string_view text);
  // Text and attribute of a list line (41 cells from column 36).
  void ExpectListLine(int row, std::string_view text, std::uint8_t attr);

 private:
  pc::Microseconds nextKey_ = 0;
};

// The standard store in file order and in English order.
inline constexpr std::size_t kWordCount = 15;
extern const std::array<std::string_view, kWordCount> kWords;
extern const std::array<std::string_view, kWordCount> kWordsEnglish;

}  // namespace browse_test

}  // namespace lexor
