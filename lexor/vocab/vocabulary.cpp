/*
 * Defines the store's global variables and the walks that find or free its entries. Both walks
 * start at FirstEntry and follow next through words and phrases alike, so they rely on the section
 * heads being right.
 */
#include "lexor/vocab/vocabulary.h"

#include "pc/heap.h"

namespace lexor {

Text LanguageName;
PerSection<int> SectionCount;
PerSection<VocabularyEntry*> SectionHead;
PerSection<VocabularyEntry*> AltHead;
PerSection<LetterIndex> ForeignLetterIndex;
PerSection<LetterIndex> EnglishLetterIndex;

VocabularyEntry* FirstEntry() {
  return SectionHead[kWordsSection] != nullptr ? SectionHead[kWordsSection] : SectionHead[kPhrasesSection];
}

VocabularyEntry* FindEntryByNumber(int n) {
  VocabularyEntry* entry = FirstEntry();
  while (entry != nullptr && entry->orderNumber != n) entry = entry->next;
  return entry;
}

void FreeVocabulary() {
  VocabularyEntry* entry = FirstEntry();
  while (entry != nullptr) {
    // The link is read before the delete, since the entry cannot be touched afterwards.
    VocabularyEntry* next = entry->next;
    delete entry;
    // Gives back what the loader took with TakeHeap for this entry.
    pc::ReturnHeap(kEntryHeapBytes);
    entry = next;
  }
  // Nothing may reach the released entries any more.
  for (const int section : {kWordsSection, kPhrasesSection}) {
    SectionCount[section] = 0;
    SectionHead[section] = nullptr;
    AltHead[section] = nullptr;
    ForeignLetterIndex[section].fill(nullptr);
    EnglishLetterIndex[section].fill(nullptr);
  }
}

void ResetStore() {
  FreeVocabulary();
  LanguageName.clear();
}

}  // namespace lexor
