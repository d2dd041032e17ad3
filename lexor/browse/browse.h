#pragma once

namespace lexor {

// The learn screen: section choice, then the list of words or phrases, as
// many lines as ListRows (lesson_state.h).
void BrowseVocabulary();

}  // namespace lexor
