#pragma once

namespace lexor {

// Rows of the browser's list (set at start-up: the number of words, at most 11).
extern int ListRows;

// The learn screen: section choice, then the list of words or phrases.
void BrowseVocabulary();

}  // namespace lexor
