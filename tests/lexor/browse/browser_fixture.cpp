/*
 * Sets up what the browser tests share: a patterned screen, a loaded vocabulary store and a timed
 * key script, plus checks on the screen cells. The constructor paints and saves the background, a
 * test then loads a store and scripts its keys, and the browser runs until it leaves or runs out
 * of keys. The browser works on global state, so the destructor puts back what an interrupted run
 * leaves behind.
 */
#include "tests/lexor/browse/browser_fixture.h"

#include <algorithm>

#include "lexor/screen/display.h"
#include "lexor/shell/background.h"
#include "pc/dos.h"

namespace lexor {

namespace browse_test {

namespace {
// Longer than any run of steps the browser makes for one key.
constexpr pc::Microseconds kKeyGap = 10 * pc::kMicrosecondsPerSecond;
// List text fills columns 36 to 76, between the frame's sides at 35 and 77.
constexpr int kListColumn = 36;
constexpr std::size_t kListWidth = 41;
constexpr int kMaxListRows = 11;
constexpr int kCurtainTop = 4;
constexpr int kCurtainBottom = 23;
constexpr int kCurtainLeft = 33;
constexpr int kCurtainWidth = 47;
}  // namespace

const std::array<std::string_view, kWordCount> kWords{
    "agua", "bueno", "casa", "dedo", "escuela", "flor", "gato", "hombre",
    "isla", "jard\xA1n", "leche", "mesa", "naranja", "ojo", "perro"};
// Paired with `kWords` by index: "gato" and "cat" are both at 6.
const std::array<std::string_view, kWordCount> kWordsEnglish{
    "water", "good", "house", "finger", "school", "flower", "cat", "man",
    "island", "garden", "milk", "table", "orange", "eye", "dog"};

// The cast keeps characters from 0x80 up from turning negative where `char` is signed.
Key Typed(char ch) {
  const pc::KeyPress key = pc::KeyForCharacter(static_cast<std::uint8_t>(ch));
  return {key.scan, key.ch};
}

// Keys such as the arrows carry no character, so they are told apart by scan code with a character
// of 0.
Key Pressed(std::uint8_t scan) { return {scan, 0}; }

BrowserTest::BrowserTest() {
  FillRect(1, 1, 25, 80, kBackgroundAttr, kBackgroundChar);
  // The background the curtain repaints from.
  SaveRect(1, 1, 25, 80, BackgroundImage);
}

BrowserTest::~BrowserTest() {
  // A browser stopped inside the English list leaves its section swapped.
  if (!ShowForeign) SwapSectionOrders();
  ShowForeign = true;
}

void BrowserTest::LoadStore(std::string_view src, std::string_view phr, std::string_view eng) {
  Load(src, phr, eng);
  // The number of words sets the list height for phrases too: 15 words give 11 lines, 4 give 4,
  // and none gives 0. `Load` must come first, as it fills the count.
  ListRows = std::min(SectionCount[1], kMaxListRows);
}

void BrowserTest::LoadStandardStore() {
  std::string src, eng;
  for (const std::string_view word : kWords) src.append(word).append("\r\n");
  for (const std::string_view word : kWordsEnglish) eng.append(word).append("\r\n");
  // The literal is split after \xA1 because a hex escape would otherwise take in the following
  // "a".
  src += vocab_test::Lines({"*", "buenos d\xA1" "as", "\xA8qu\x82 tal?", "adi\xA2s"});
  eng += vocab_test::Lines({"*", "good morning", "how are you?", "goodbye"});
  LoadStore(src, "", eng);
}

void BrowserTest::Script(std::initializer_list<Key> keys) {
  for (const Key& key : keys) {
    // The time carries over between calls: the first key comes at 10 s, the second at 20 s, even
    // when each has its own `Script` call.
    nextKey_ += kKeyGap;
    Machine().PressAt(nextKey_, key.scan, key.ch);
  }
}

// The run must end by `ProgramEnd`; a browser that returns normally fails the test.
void BrowserTest::BrowseUntilKeysRunOut() { EXPECT_THROW(BrowseVocabulary(), pc::dos::ProgramEnd); }

void BrowserTest::ExpectWindowWiped() {
  for (int row = kCurtainTop; row <= kCurtainBottom; ++row) {
    ExpectText(row, kCurtainLeft, std::string(kCurtainWidth, static_cast<char>(kBackgroundChar)));
    ExpectAttr(row, kCurtainLeft, kBackgroundAttr, kCurtainWidth);
  }
}

void BrowserTest::ExpectHighlight(int row, std::string_view text) { ExpectListLine(row, text, 0x1F); }

void BrowserTest::ExpectListLine(int row, std::string_view text, std::uint8_t attr) {
  std::string line(text);
  // Padding to 41 cells reveals remains of a longer entry drawn there before; a longer expected
  // text is cut to the same width.
  line.resize(kListWidth, ' ');
  ExpectText(row, kListColumn, line);
  ExpectAttr(row, kListColumn, attr, static_cast<int>(kListWidth));
}

}  // namespace browse_test

}  // namespace lexor
