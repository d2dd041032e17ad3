#include <utility>

#include "lexor/browse/browser_state.h"
#include "lexor/vocab/vocabulary.h"

namespace lexor {

void RenumberSection() {
  VocabularyEntry* entry = SectionHead[CurrentSection];
  for (int n = 1; n <= SectionCount[CurrentSection] && entry != nullptr; ++n) {
    entry->orderNumber = n;
    entry = entry->next;
  }
}

void SwapSectionOrders() {
  VocabularyEntry* entry = SectionHead[CurrentSection];
  for (int k = 0; k < SectionCount[CurrentSection] && entry != nullptr; ++k) {
    // The walk follows the order that is the walking order at the call; links
    // into the other section are carried along in whichever pair holds them.
    VocabularyEntry* const prev = entry->prev;
    VocabularyEntry* const next = entry->next;
    entry->prev = entry->prevAlt;
    entry->next = entry->nextAlt;
    entry->prevAlt = prev;
    entry->nextAlt = next;
    entry = next;
  }
  std::swap(SectionHead[CurrentSection], AltHead[CurrentSection]);
}

}  // namespace lexor
