#include "lexor/vocab/english_order.h"

#include <algorithm>
#include <cstdint>

namespace lexor {

namespace {

constexpr std::uint8_t kCaseDistance = 'a' - 'A';

std::uint8_t Folded(std::uint8_t ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<std::uint8_t>(ch - kCaseDistance) : ch;
}

}  // namespace

bool EnglishKeyLess(const Text& a, const Text& b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const std::uint8_t x = Folded(a[i]);
    const std::uint8_t y = Folded(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

void EnglishOrderBuilder::Insert(VocabularyEntry& entry, int section) {
  VocabularyEntry*& head = AltHead[section];
  if (head == nullptr) {
    // The first of its section: a phrase hangs on after the last word.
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

}  // namespace lexor
