#pragma once
// The English alphabetical order of each section.
#include "lexor/screen/short_string.h"
#include "lexor/vocab/vocabulary.h"

namespace lexor {

// Whether English text a sorts before b: compared upper-cased (only a to z
// change), by character code, a text that is a prefix of the other first.
bool EnglishKeyLess(const Text& a, const Text& b);

// Links the entries of both sections, in file order with their English
// texts set, into AltHead and prevAlt/nextAlt: each section sorted by
// EnglishKeyLess, equal keys in file order. Two links join the sections:
// the last word in English order points on to the first phrase in file
// order, and the first phrase in English order points back to the last word.
void LinkEnglishOrder();

}  // namespace lexor
