#pragma once
// The shaded background behind LEXOR's menu and panels (start-up saves it
// into BackgroundImage).
#include <array>

#include "lexor/screen/display.h"

namespace lexor {

// The shades of the pattern, from its outside inwards.
extern const std::array<TextAttr, 4> BackgroundShades;

// Hides the cursor for the rest of the run (the shape in force becomes the
// normal one) and draws the background with the status line on row 1.
void DrawBackground();

}  // namespace lexor
