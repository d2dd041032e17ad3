#pragma once
// The toolkit's state, in one place: the display found at start-up, the
// cursor shapes and controller ports, the edit field's mode, the colour of
// colour lines and the last key read. It lives for the whole run;
// ResetToolkitState sets it as the program starts.
// Implemented in toolkit_state.cpp.
#include <cstdint>

#include "lexor/screen/display.h"
#include "lexor/screen/edit.h"
#include "pc/keyboard.h"

namespace lexor {

// The display, set once at start-up (DetectDisplay, SetRetracePort).
extern std::uint16_t ScreenSegment;  // 0xB000 in mode 7 (monochrome), else 0xB800
extern bool ColourDisplay;           // true unless the video mode is 7
extern bool SnowCheck;               // colour without EGA/VGA: every access waits for a retrace
extern std::uint16_t RetracePort;    // the display status port (CRT controller base + 6)

// The cursor, set by InitCursor.
extern CursorShape NormalCursor;     // found at start-up; restored after editing and at program end
extern CursorShape HiddenCursor;     // (255, 255): no cursor shown
extern CursorShape BlockCursor;      // (0, 14): shown while insert mode is on
extern std::uint16_t CrtcIndexPort;  // CRT controller register select
extern std::uint16_t CrtcDataPort;   // CRT controller data

// Insert (true) or overwrite (false); toggled by Ins, kept for the next field.
extern bool InsertMode;
// Shown in the empty cells of a field while it is edited (250, middle dot).
extern std::uint8_t FieldFillChar;

// The colour WriteColourLine writes in; colour codes change it and it stays
// in force for the next line. 15 (bright white on black) at start.
extern TextAttr LineColour;

// The last key read by the screens, MessageBox and MenuSelect (0 at start).
extern std::uint8_t LastChar;
extern std::uint8_t LastScan;

// LastChar and LastScan as one key, for a caller to take right after the
// call that read it.
inline pc::KeyPress LastKey() { return {LastChar, LastScan}; }

// Every value above as the program starts with it.
void ResetToolkitState();

}  // namespace lexor
