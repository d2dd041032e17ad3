#pragma once

namespace lexor {

// LEXOR runs in an 80 x 25 text mode. A text mode already set stays; a
// graphics mode (above 3 and not 7) is switched to the colour text mode 3.
void LeaveGraphicsMode();

}  // namespace lexor
