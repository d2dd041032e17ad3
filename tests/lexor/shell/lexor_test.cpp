/*
 * Prepares a small vocabulary, scripts keys and runs LexorMain on the headless machine, then reads
 * the result off its screen. Keys are queued with future times, so they must be scripted before
 * the run that is to receive them.
 */
#include "tests/lexor/shell/lexor_test.h"

#include <algorithm>

#include "lexor/shell/lexor.h"

namespace lexor {

namespace lexor_test {

namespace {
constexpr pc::Microseconds kKeyInterval = pc::kMicrosecondsPerSecond;
constexpr int kMenuItems = 4;
}  // namespace

LexorTest::LexorTest() {
  WriteVocabulary(3, 2);
  Files().CopyShipped("LEXOR.SCN");
}

void LexorTest::WriteVocabulary(int words, int phrases) {
  std::string src, phr, eng;
  for (int i = 1; i <= words + phrases; ++i) {
    // The "*" line separates words from phrases at the same place in all three files, so their
    // lines stay matched. With no phrases it is not written.
    if (i == words + 1) {
      src += "*\r\n";
      phr += "*\r\n";
      eng += "*\r\n";
    }
    const std::string n = std::to_string(i);
    src += "palabra " + n + "\r\n";
    phr += "question " + n + "\r\n";
    eng += "word " + n + "\r\n";
  }
  Files().Write("Spanish.src", src);
  Files().Write("Spanish.phr", phr);
  Files().Write("Spanish.eng", eng);
}

pc::Microseconds LexorTest::NextKeyTime() {
  // A run may have moved the clock past the last scripted key; counting from the later of the two
  // keeps new keys in the future.
  nextKey_ = std::max(nextKey_, Machine().Now()) + kKeyInterval;
  return nextKey_;
}

void LexorTest::TypeLater(std::string_view cp437) {
  for (const char ch : cp437) Machine().TypeAt(NextKeyTime(), std::string_view(&ch, 1));
}

void LexorTest::PressLater(std::uint8_t scan, std::uint8_t ch) { Machine().PressAt(NextKeyTime(), scan, ch); }

pc::RunResult LexorTest::RunLexor(const std::vector<std::string>& args) {
  return Machine().Run(LexorMain, args);
}

int LexorTest::HighlightedItem() {
  int found = 0;
  for (int item = 1; item <= kMenuItems; ++item) {
    // More than one highlighted item gives -1, which matches no item number.
    if (Machine().Attr(kFirstItemRow + item - 1, kItemColumn) == kHighlight) found = found == 0 ? item : -1;
  }
  return found;
}

bool LexorTest::BoxShows(std::string_view line) {
  for (int row = 1; row <= pc::kScreenRows; ++row) {
    const std::string text = Machine().Row(row);
    const std::size_t col = text.find(line);
    // The first row containing the text decides, by the attribute under its first character.
    if (col != std::string::npos) return Machine().Attr(row, static_cast<int>(col) + 1) == 0x4F;
  }
  return false;
}

}  // namespace lexor_test

}  // namespace lexor
