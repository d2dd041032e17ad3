#pragma once
// The start of the practice program: the function keys for the Spanish
// characters, the title box with its pause, and the speed factor.
#include "console/function_keys.h"

namespace praxo {

// F1 ñ, F2 nothing, F3-F8 á é í ó ú ü, F9 ¡, F10 ¿ (CP437).
const console::FunctionKeyTable& SpanishKeys();

// Assigns the function keys, shows the title and pauses 2500 delay steps.
void StartUp();

// Asks for SpeedFactor until it is from 0 to 100.
void EnterSpeedFactor();

}  // namespace praxo
