// The English order, checked against the plainest way to build it: each
// entry inserted by a walk from its section's first entry, after every entry
// with an equal key.
#include "lexor/vocab/english_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "tests/lexor/vocab/store_fixture.h"
#include "tests/support/concat.h"

namespace lexor {

namespace {

// The insertion the order was first built with, one entry at a time in file
// order: all words before all phrases.
class InsertionOrder {
 public:
  void Insert(VocabularyEntry& entry, int section) {
    VocabularyEntry*& head = AltHead[section];
    if (head == nullptr) {
      entry.prevAlt = section == kWordsSection ? nullptr : lastWord_;
      if (section == kWordsSection) {
        lastWord_ = &entry;
      } else if (lastWord_ != nullptr) {
        lastWord_->nextAlt = &entry;
      }
      head = &entry;
      return;
    }
    VocabularyEntry* q = head;
    while (true) {
      if (EnglishKeyLess(entry.englishText, q->englishText)) {
        VocabularyEntry* p = q->prevAlt;
        q->prevAlt = &entry;
        entry.nextAlt = q;
        entry.prevAlt = p;
        // A new first phrase takes over the link back to the last word, but
        // the last word keeps pointing at the phrase placed first.
        if (p == nullptr || q == head) {
          head = &entry;
        } else {
          p->nextAlt = &entry;
        }
        return;
      }
      if (q->nextAlt == nullptr) break;
      q = q->nextAlt;
    }
    q->nextAlt = &entry;
    entry.prevAlt = q;
    entry.nextAlt = nullptr;
    if (section == kWordsSection) lastWord_ = &entry;
  }

 private:
  VocabularyEntry* lastWord_ = nullptr;
};

// The English order of the whole store: both heads and every entry's links.
struct Order {
  VocabularyEntry* heads[2];
  std::vector<std::pair<VocabularyEntry*, VocabularyEntry*>> links;  // prevAlt, nextAlt in file order
  bool operator==(const Order&) const = default;
};

Order OrderOfStore() {
  Order order{{AltHead[kWordsSection], AltHead[kPhrasesSection]}, {}};
  for (VocabularyEntry* e = FirstEntry(); e != nullptr; e = e->next) order.links.emplace_back(e->prevAlt, e->nextAlt);
  return order;
}

void ForgetEnglishOrder() {
  AltHead[kWordsSection] = AltHead[kPhrasesSection] = nullptr;
  for (VocabularyEntry* e = FirstEntry(); e != nullptr; e = e->next) e->prevAlt = e->nextAlt = nullptr;
}

Order OrderByInsertion() {
  ForgetEnglishOrder();
  InsertionOrder insertion;
  for (const int section : {kWordsSection, kPhrasesSection}) {
    VocabularyEntry* e = SectionHead[section];
    for (int k = 0; k < SectionCount[section]; ++k, e = e->next) insertion.Insert(*e, section);
  }
  return OrderOfStore();
}

Order OrderBySorting() {
  ForgetEnglishOrder();
  LinkEnglishOrder();
  return OrderOfStore();
}

// A language file of random English texts from a few short keys, so that
// equal keys (also equal but for case) are frequent.
std::string RandomEnglish(std::mt19937& random, int words, int phrases) {
  static const char* const kKeys[] = {"a", "A", "b", "ab", "Ab", "aB", "b a", "", "[", "z", "Z", "ba"};
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 1);
  std::string file;
  for (int i = 0; i < words; ++i) file += std::string(kKeys[pick(random)]) + "\r\n";
  if (phrases > 0) file += "*\r\n";
  for (int i = 0; i < phrases; ++i) file += std::string(kKeys[pick(random)]) + "\r\n";
  return file;
}

std::string NumberedLines(int words, int phrases) {
  std::string file;
  for (int i = 0; i < words; ++i) file += test_support::Concat("w", std::to_string(i), "\r\n");
  if (phrases > 0) file += "*\r\n";
  for (int i = 0; i < phrases; ++i) file += test_support::Concat("p", std::to_string(i), "\r\n");
  return file;
}

class EnglishOrderTest : public vocab_test::StoreTest {
 protected:
  void LoadRandom(std::mt19937& random, int words, int phrases) {
    FreeVocabulary();
    Load(NumberedLines(words, phrases), "", RandomEnglish(random, words, phrases));
  }
};

TEST_F(EnglishOrderTest, SortingLinksAsInsertionDoes) {
  struct Shape {
    int words, phrases;
  };
  const Shape shapes[] = {{0, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 1}, {5, 0}, {2, 7}, {12, 12}, {60, 3}, {200, 150}};
  std::mt19937 random(1);
  for (const Shape& shape : shapes) {
    for (int run = 0; run < 20; ++run) {
      LoadRandom(random, shape.words, shape.phrases);
      const Order sorted = OrderBySorting();
      ASSERT_TRUE(sorted == OrderByInsertion()) << shape.words << " words, " << shape.phrases << " phrases, run " << run;
    }
  }
}

// 20000 entries a section: a walk from the first entry for each of them
// takes seconds; sorting takes about 10 ms (about 120 ms in a
// build with sanitizers).
TEST_F(EnglishOrderTest, TwentyThousandEntriesASectionAreQuicklyOrdered) {
  constexpr int kEntries = 20000;
  constexpr auto kAtMost = std::chrono::milliseconds(1000);
  pc::MachineSettings settings = DefaultSettings();
  settings.heapBytes = 2 * kEntries * kEntryHeapBytes;
  UseMachine(settings);
  LanguageName = "Spanish";
  std::mt19937 random(2);
  std::string english;
  for (int i = 0; i < 2 * kEntries; ++i) {
    if (i == kEntries) english += "*\r\n";
    english += test_support::Concat("e", std::to_string(random()), "\r\n");
  }
  Load(NumberedLines(kEntries, kEntries), "", english);
  ForgetEnglishOrder();
  const auto start = std::chrono::steady_clock::now();
  LinkEnglishOrder();
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, kAtMost) << std::chrono::duration_cast<std::chrono::microseconds>(took).count() << " us";
  const std::vector<std::string> words = vocab_test::WalkEnglish(AltHead[kWordsSection], &VocabularyEntry::nextAlt, kEntries);
  ASSERT_EQ(words.size(), static_cast<std::size_t>(kEntries));
  EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
}

}  // namespace

}  // namespace lexor
