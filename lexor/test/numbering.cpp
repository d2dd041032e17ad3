#include "lexor/test/numbering.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "lexor/panel/random_numbers.h"
#include "lexor/test/test_state.h"
#include "lexor/vocab/vocabulary.h"

namespace lexor {

void NumberQuestions() {
  std::vector<VocabularyEntry*> chain;
  for (VocabularyEntry* entry = FirstEntry(); entry != nullptr; entry = entry->next) {
    entry->orderNumber = 0;
    entry->correctChoice = 0;
    entry->chosenChoice = 1;
    chain.push_back(entry);
  }
  const int count = std::min(PoolSize, static_cast<int>(chain.size()));
  for (int number = 1; number <= count; ++number) {
    // A random place; when its entry has a number already, the first entry
    // without one after it, else the first one before it.
    auto place = static_cast<std::size_t>(RandomBelow(count));
    while (chain[place]->orderNumber != 0) place = (place + 1) % static_cast<std::size_t>(count);
    chain[place]->orderNumber = number;
  }
}

}  // namespace lexor
