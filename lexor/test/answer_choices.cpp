/*
 * Fills the answer places of one question without random numbers, so asking again for the same
 * entry under the same settings gives the same choices.
 */
#include "lexor/test/answer_choices.h"

#include <algorithm>

#include "lexor/test/configure.h"

namespace lexor {

namespace {

// Wrong answers are every other entry after the question's own.
constexpr int kWrongAnswerStride = 2;

int NextInQuestionOrder(int number) { return number >= PoolSize ? 1 : number + 1; }

}  // namespace

bool IsNoneOfTheAbovePlace(int place) { return TestLevel == kLevelTwo && place == ChoiceCount; }

ChoiceEntries AnswerChoices(const VocabularyEntry& entry) {
  ChoiceEntries shown{};
  const auto usable = [&](const VocabularyEntry* candidate) {
    return candidate != nullptr && candidate != &entry &&
           std::find(shown.begin(), shown.end(), candidate) == shown.end();
  };
  for (int place = 1; place <= ChoiceCount; ++place) {
    const auto index = static_cast<std::size_t>(place - 1);
    // Tested before correctChoice: if that is the last place at level II, the right entry is not
    // shown at all.
    if (IsNoneOfTheAbovePlace(place)) continue;
    if (place == entry.correctChoice) {
      shown[index] = &entry;
      continue;
    }
    int number = entry.orderNumber + kWrongAnswerStride * place;
    // With 100 words, entry 98 at place 3 gives 98 + 6 = 104, which becomes 4.
    if (number > SectionCount[kWordsSection]) number -= SectionCount[kWordsSection];
    const VocabularyEntry* candidate = number <= PoolSize ? FindEntryByNumber(number) : nullptr;
    // PoolSize steps with wrap-around try each number once, so the search ends even when no entry
    // is left and the place stays null.
    for (int tried = 0; !usable(candidate) && tried < PoolSize; ++tried) {
      number = NextInQuestionOrder(number);
      candidate = FindEntryByNumber(number);
    }
    if (usable(candidate)) shown[index] = candidate;
  }
  return shown;
}

}  // namespace lexor
