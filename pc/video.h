#pragma once
// The video service (interrupt 10h) functions the programs use.
#include <cstdint>

namespace pc {

// Function 12h, BL = 10h: EGA information. Returns BH after the call: the
// caller presets it (0xFF); an EGA or VGA changes it, other adapters leave it.
std::uint8_t EgaInformation(std::uint8_t presetBh);

// Function 07h (scroll down) with AL = 0: clears the window between the two
// corners (0-based rows and columns, inclusive) to blanks in attr.
void ClearWindow(std::uint8_t topRow, std::uint8_t leftColumn,
                 std::uint8_t bottomRow, std::uint8_t rightColumn,
                 std::uint8_t attr);

// Function 03h for page 0: the cursor shape as the BIOS records it and the
// cursor position (0-based).
struct CursorInfo {
  std::uint8_t startLine;  // CH
  std::uint8_t endLine;    // CL
  std::uint8_t row;        // DH
  std::uint8_t column;     // DL
};
CursorInfo ReadCursor();

// Function 02h for page 0: moves the hardware cursor (0-based).
void SetCursorPosition(std::uint8_t row, std::uint8_t column);

// Function 01h: sets the cursor shape and the BIOS's record of it.
void SetCursorType(std::uint8_t startLine, std::uint8_t endLine);

// Function 0Eh (teletype) for page 0: writes one character at the cursor with
// the attribute already in the cell, handles CR, LF, BS and BEL, and scrolls
// the whole screen up at the bottom.
void TeletypeOutput(std::uint8_t ch);

}  // namespace pc
