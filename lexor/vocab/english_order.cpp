#include "lexor/vocab/english_order.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace lexor {

namespace {

constexpr std::uint8_t kCaseDistance = 'a' - 'A';

std::uint8_t Folded(std::uint8_t ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<std::uint8_t>(ch - kCaseDistance) : ch;
}

// The entries of a section in English order.
std::vector<VocabularyEntry*> SortedSection(int section) {
  std::vector<VocabularyEntry*> entries;
  entries.reserve(static_cast<std::size_t>(std::max(SectionCount[section], 0)));
  VocabularyEntry* entry = SectionHead[section];
  for (int k = 0; k < SectionCount[section]; ++k, entry = entry->next) entries.push_back(entry);
  std::stable_sort(entries.begin(), entries.end(), [](const VocabularyEntry* a, const VocabularyEntry* b) {
    return EnglishKeyLess(a->englishText, b->englishText);
  });
  return entries;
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

void LinkEnglishOrder() {
  VocabularyEntry* lastWord = nullptr;
  for (const int section : {kWordsSection, kPhrasesSection}) {
    const std::vector<VocabularyEntry*> sorted = SortedSection(section);
    // The first phrase points back to the last word; the first word to none.
    VocabularyEntry* before = section == kWordsSection ? nullptr : lastWord;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      sorted[i]->prevAlt = i == 0 ? before : sorted[i - 1];
      sorted[i]->nextAlt = i + 1 < sorted.size() ? sorted[i + 1] : nullptr;
    }
    AltHead[section] = sorted.empty() ? nullptr : sorted.front();
    if (section == kWordsSection && !sorted.empty()) lastWord = sorted.back();
  }
  // The words run on into the phrases at their head in file order, whatever
  // its English place.
  if (lastWord != nullptr) lastWord->nextAlt = SectionHead[kPhrasesSection];
}

}  // namespace lexor
