/*
 * Builds a small vocabulary in memory and plays a timed key script against the screens under test.
 * The entries live in the fixture's deque while the program's global section heads point into it,
 * so the globals are reset whenever the entries go. Type and Press schedule keys at a script clock
 * that Wait moves on. The keys are played when RunOnScreen runs its body, so a test lays them out
 * before that call.
 */
#include "tests/lexor/test/test_fixture.h"
#include "tests/support/concat.h"

#include <algorithm>
#include <string>

#include "lexor/screen/display.h"
#include "lexor/shell/background.h"

namespace lexor {

namespace knowledge_test {
namespace {

// Keys start once a screen has had time to draw itself.
constexpr pc::Microseconds kFirstKeyTime = 500 * pc::kMicrosecondsPerMillisecond;
constexpr pc::Microseconds kKeyGap = pc::kMicrosecondsPerMillisecond;

void ClearStore() {
  for (const int section : {kWordsSection, kPhrasesSection}) {
    SectionCount[section] = 0;
    SectionHead[section] = nullptr;
    AltHead[section] = nullptr;
  }
}

}  // namespace

KnowledgeTestScreen::KnowledgeTestScreen() : cursor_(kFirstKeyTime) { ClearStore(); }

// Runs before entries_ is destroyed, so no global head is left pointing at a freed entry.
KnowledgeTestScreen::~KnowledgeTestScreen() { ClearStore(); }

void KnowledgeTestScreen::MakeStore(int words, int phrases) {
  ClearStore();
  entries_.clear();
  LanguageName = "Spanish";
  VocabularyEntry* last = nullptr;
  const auto add = [&](int section, const std::string& foreign) {
    // A deque keeps references to its elements valid when it grows at the end, which the prev,
    // next and head pointers rely on.
    VocabularyEntry& entry = entries_.emplace_back();
    entry.foreignText = foreign;
    entry.questionText = "Question " + foreign;
    entry.englishText = "English " + foreign;
    entry.orderNumber = static_cast<int>(entries_.size());
    entry.prev = last;
    // The last entry carries over from words to phrases, so both form one chain: MakeStore(2, 1)
    // links w1, w2, p1 with numbers 1 to 3, and the phrase head is p1.
    if (last != nullptr) last->next = &entry;
    if (SectionHead[section] == nullptr) SectionHead[section] = &entry;
    ++SectionCount[section];
    last = &entry;
  };
  for (int i = 1; i <= words; ++i) add(kWordsSection, test_support::Concat("w", std::to_string(i)));
  for (int i = 1; i <= phrases; ++i) add(kPhrasesSection, test_support::Concat("p", std::to_string(i)));
}

VocabularyEntry& KnowledgeTestScreen::EntryAt(int place) { return entries_.at(static_cast<std::size_t>(place)); }

VocabularyEntry& KnowledgeTestScreen::Numbered(int number) {
  VocabularyEntry* entry = FindEntryByNumber(number);
  EXPECT_NE(entry, nullptr) << "no entry holds number " << number;
  // EXPECT_NE does not stop the test, so the first entry stands in for a missing one; this needs a
  // store that is not empty.
  return entry != nullptr ? *entry : entries_.front();
}

void KnowledgeTestScreen::Type(std::string_view keys) {
  for (const char key : keys) {
    Machine().TypeAt(cursor_, std::string(1, key));
    cursor_ += kKeyGap;
  }
}

void KnowledgeTestScreen::Press(std::uint8_t scan) {
  Machine().PressAt(cursor_, scan);
  cursor_ += kKeyGap;
}

void KnowledgeTestScreen::Wait(unsigned milliseconds) {
  cursor_ += static_cast<pc::Microseconds>(milliseconds) * pc::kMicrosecondsPerMillisecond;
}

void KnowledgeTestScreen::Answer() {
  Press(pc::scan::Enter);
  Wait(kAfterAnswerMilliseconds);
}

int KnowledgeTestScreen::RunOnScreen(const std::function<void()>& body) {
  const pc::RunResult result = Machine().Run([&](const std::vector<std::string>&) {
    DetectDisplay();
    SetRetracePort();
    FillRect(1, 1, 25, 80, kBackgroundAttr, kBackgroundChar);
    // The fill must come before the save, since the saved image is what panels are wiped back to.
    SaveRect(1, 1, 25, 80, BackgroundImage);
    body();
    return 0;
  });
  // Keys for a later run come after everything this one did.
  cursor_ = std::max(cursor_, Machine().Now()) + kFirstKeyTime;
  return result.exitCode;
}

bool KnowledgeTestScreen::ShowsBackground(int top, int left, int height, int width) {
  for (int row = top; row < top + height; ++row) {
    for (int col = left; col < left + width; ++col) {
      if (Machine().Char(row, col) != kBackgroundChar || Machine().Attr(row, col) != kBackgroundAttr) return false;
    }
  }
  return true;
}

}  // namespace knowledge_test

}  // namespace lexor
