#pragma once
// The effects around a work panel: the main menu slides to the left edge, a
// line joins the chosen item to the panel, and the menu slides back. Each
// step waits for one vertical retrace; what a moving box uncovers is
// repainted from BackgroundImage. They change only the screen and the main
// menu's left column and frame style.
#include <cstdint>

namespace lexor {

// Moves the menu, single-framed, from its column (27) to column 2, one
// column per retrace. The record keeps 27 for the next MenuOpen.
void SlideMenuAway();
// After SlideMenuAway: a double line with its shadow from the highlighted
// item's row of the box's right border to the panel, drawn one cell per
// retrace and ended by an arrow head just left of the panel (column 32).
void DrawMenuConnector();
// After the panel has closed: moves the menu from column 2 back to its
// column, covering the connector as it passes.
void SlideMenuBack();

}  // namespace lexor
