#pragma once
// Row 25, which always holds the hint line of the screen in use.
#include "lexor/screen/display.h"
#include "lexor/screen/text.h"

namespace lexor {

// Light grey on black: row 25 behind most hint lines.
inline constexpr TextAttr kHintRowAttr = 0x07;

// Row 25 blanked in rowAttr.
void ClearHintRow(TextAttr rowAttr = kHintRowAttr);
// Row 25 blanked in rowAttr, then the line centred across it.
void ShowHintLine(const ColourLine& line, TextAttr rowAttr = kHintRowAttr);

}  // namespace lexor
