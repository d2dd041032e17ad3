#pragma once
// The shaded background behind LEXOR's menu and panels, and its saved copy.
#include <array>

#include "lexor/screen/display.h"

namespace lexor {

// The finished background screen (pattern, status line, blank row 25),
// saved at the end of start-up and never changed afterwards; the menu
// effects and CloseCurtain repaint from it whatever a box uncovers. While
// the title shows it holds the title picture.
extern SavedRect BackgroundImage;

// The shades of the pattern, from its outside inwards.
extern const std::array<TextAttr, 4> BackgroundShades;

// Hides the cursor for the rest of the run (the shape in force becomes the
// normal one) and draws the background with the status line on row 1.
void DrawBackground();

}  // namespace lexor
