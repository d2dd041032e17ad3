#pragma once
// LEXOR's main menu, its hint line and its two message boxes.
#include "lexor/screen/popup.h"
#include "lexor/screen/text.h"

namespace lexor {

// Learn, test, help and exit. Centred by its first MenuOpen (rows 8 to 15,
// columns 27 to 51); the slide effects move it by its left column.
extern MenuRecord LessonMainMenu;
// The menu as the program starts with it.
MenuRecord InitialLessonMainMenu();

// Row 25 while the main menu is up.
extern const ColourLine MenuHelpLine;
// The help box and the exit question.
extern const MessageText HelpText;
extern const MessageText ExitConfirmText;

// Items of the main menu.
inline constexpr std::uint8_t kLearnItem = 1;
inline constexpr std::uint8_t kTestItem = 2;
inline constexpr std::uint8_t kHelpItem = 3;
inline constexpr std::uint8_t kExitItem = 4;

// Runs the main menu until the exit is confirmed; F1 asks for help, Esc for
// the exit. Leaves the screen cleared to white on black.
void MainMenuLoop();

}  // namespace lexor
