#pragma once
// The English alphabetical order of each section, built one entry at a time
// as the entries get their English texts.
#include "lexor/screen/short_string.h"
#include "lexor/vocab/vocabulary.h"

namespace lexor {

// Whether English text a sorts before b: compared upper-cased (only a to z
// change), by character code, a text that is a prefix of the other first.
bool EnglishKeyLess(const Text& a, const Text& b);

// Links entries into AltHead and prevAlt/nextAlt. All words come before all
// phrases. An entry goes after every entry with an equal key, so equal keys
// keep file order. The last word keeps pointing at the phrase placed first
// (the first phrase in file order), and the first phrase in English order
// points back at the last word.
class EnglishOrderBuilder {
 public:
  // Inserts the entry, whose englishText is set, into its section's order.
  void Insert(VocabularyEntry& entry, int section);

 private:
  VocabularyEntry* lastWord_ = nullptr;  // the last word in English order so far
};

}  // namespace lexor
