#pragma once
// Which entry's foreign text stands at each answer place of a question.
#include <array>

#include "lexor/test/test_state.h"
#include "lexor/vocab/vocabulary.h"

namespace lexor {

// Places 1 to ChoiceCount at index place - 1: the right answer at the
// entry's correctChoice, other entries at the wrong places. None at the
// "None of the above" place, and at a wrong place when the pool has no
// entry left for it.
using ChoiceEntries = std::array<const VocabularyEntry*, kLevelTwoChoices>;

// Whether a place is the "None of the above" place (the last one at level II).
bool IsNoneOfTheAbovePlace(int place);

// The entries shown at the places of the question of entry. The wrong
// answer at place i is the entry numbered q + 2i (q the entry's number),
// less the number of words when that is above it. When that entry does not
// exist, is the question's own entry or is already shown at an earlier
// place, the next entry in question order that is none of these is taken.
// The same entry gives the same places every time.
ChoiceEntries AnswerChoices(const VocabularyEntry& entry);

}  // namespace lexor
