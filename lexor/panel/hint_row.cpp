/*
 * Blanks all 80 cells of the hint row before centring a line, so a longer old hint leaves nothing.
 */
#include "lexor/panel/hint_row.h"

#include "lexor/panel/panel_geometry.h"
#include "pc/screen_memory.h"

namespace lexor {

void ClearHintRow(TextAttr rowAttr) { FillRect(kHintRow, 1, 1, pc::kScreenColumns, rowAttr, ' '); }

void ShowHintLine(const ColourLine& line, TextAttr rowAttr) {
  ClearHintRow(rowAttr);
  WriteColourLineCentred(kHintRow, 1, pc::kScreenColumns, line);
}

}  // namespace lexor
