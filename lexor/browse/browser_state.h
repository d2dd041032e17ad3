#pragma once
// The two changes the browser makes to the store: the order numbers of the
// shown section and, while the English list shows, that section's walking
// order. What it shows (CurrentSection, ShowForeign, SectionName) lives
// with the lesson's state.
#include "lexor/panel/lesson_state.h"

namespace lexor {

// Numbers the entries of the current section 1, 2, ... along the walking order.
void RenumberSection();
// Exchanges the walking order (prev/next, SectionHead) and the alternative
// order (prevAlt/nextAlt, AltHead) of the current section. Twice restores it.
void SwapSectionOrders();

}  // namespace lexor
