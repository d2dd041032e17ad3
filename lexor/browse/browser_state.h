#pragma once
// What the browser shows, and the two changes it makes to the store: the
// order numbers of the shown section and, while the English list shows,
// that section's walking order.
#include "lexor/screen/short_string.h"

namespace lexor {

// 1 words, 2 phrases; set by the section choice at every start.
extern int CurrentSection;
// true: the foreign texts in file order; false: the English texts in English
// order. True at every start; left as it is when the browser returns.
extern bool ShowForeign;
// "Words" or "Phrases", for the list title.
using SectionNameText = ShortString<50>;
extern SectionNameText SectionName;

// Numbers the entries of the current section 1, 2, ... along the walking order.
void RenumberSection();
// Exchanges the walking order (prev/next, SectionHead) and the alternative
// order (prevAlt/nextAlt, AltHead) of the current section. Twice restores it.
void SwapSectionOrders();

}  // namespace lexor
