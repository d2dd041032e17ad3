#pragma once
// LEXOR's main menu (LessonMainMenu, with the lesson's state), its hint line
// and its two message boxes.
#include "lexor/screen/popup.h"
#include "lexor/screen/text.h"

namespace lexor {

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
