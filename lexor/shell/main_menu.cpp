#include "lexor/shell/main_menu.h"

#include <string>

#include "lexor/browse/browse.h"
#include "lexor/screen/display.h"
#include "lexor/shell/menu_effects.h"
#include "lexor/test/configure.h"
#include "lexor/test/run.h"
#include "pc/keyboard.h"

namespace lexor {

namespace {

constexpr std::uint8_t kRows = 25;
constexpr std::uint8_t kColumns = 80;
constexpr std::uint8_t kHintRow = 25;
constexpr std::uint8_t kBlank = ' ';
constexpr TextAttr kBright = 15;         // white on black
constexpr TextAttr kPlain = 7;           // light grey on black
constexpr TextAttr kBoxAttr = 79;        // white on red
constexpr std::uint8_t kDoubleFrame = 1;
constexpr std::uint8_t kUpArrow = 24;
constexpr std::uint8_t kDownArrow = 25;

std::string ColourCode(TextAttr attr) {
  return {static_cast<char>(kColourCode), static_cast<char>(attr)};
}

ColourLine MakeMenuHelpLine() {
  const std::string arrows{static_cast<char>(kUpArrow), static_cast<char>(kDownArrow)};
  return ColourLine(ColourCode(kPlain) + "Use " + ColourCode(kBright) + arrows + ColourCode(kPlain) +
                    " to move the highlight up and down. Press " + ColourCode(kBright) + "Enter" +
                    ColourCode(kPlain) + " to select.");
}

void ClearHintRow() { FillRect(kHintRow, 1, 1, kColumns, kPlain, kBlank); }

void ShowMenuHelpLine() {
  ClearHintRow();
  WriteColourLineCentred(kHintRow, 1, kColumns, MenuHelpLine);
}

// Moves the highlight to an item without choosing anew.
void HighlightItem(std::uint8_t item) {
  LessonMainMenu.currentItem = item;
  MenuRedraw(LessonMainMenu);
  LessonMainMenu.previousItem = item;
  LastScan = pc::scan::Enter;
}

void OpenLearnPanel() {
  SlideMenuAway();
  DrawMenuConnector();
  BrowseVocabulary();
  ClearHintRow();
  SlideMenuBack();
}

void OpenTestPanel() {
  SlideMenuAway();
  DrawMenuConnector();
  ConfigureTest();
  if (LastScan != pc::scan::Esc) RunTest();
  ClearHintRow();
  SlideMenuBack();
}

// True when the learner confirms the exit.
bool ConfirmExit() {
  MessageBox(0, 0, kBoxAttr, ExitConfirmText, KeySet{'N', 'Y', 'n', 'y'});
  return LastChar == 'Y';
}

}  // namespace

MenuRecord InitialLessonMainMenu() {
  MenuRecord menu;
  menu.title = " Main Menu ";
  menu.items[0] = " Learn Spanish       ";
  menu.items[1] = " Test Your Knowledge ";
  menu.items[2] = " Help                ";
  menu.items[3] = " Exit Spanish Lexor  ";
  return menu;
}

MenuRecord LessonMainMenu = InitialLessonMainMenu();

const ColourLine MenuHelpLine = MakeMenuHelpLine();

const MessageText HelpText{
    "                     SPANISH LEXOR HELP",
    " ",
    "    Look over the Spanish-to-English translations by choosing",
    "LEARN SPANISH from the previous menu. When you're ready, you",
    "can take a test by choosing TEST YOUR KNOWLEDGE from the main",
    "menu. The test contains two levels of difficulty and allows you",
    "to set the number of questions to be asked.",
    " ",
    "    Finally, throughout the program, pressing <ESC> will allow",
    "you to exit the part of the program you are currently in.",
    " ",
    "                   Press <SPACE> to continue.",
};

const MessageText ExitConfirmText{
    " ",
    "Are you sure you want to exit?",
    " ",
    "        <Y>es or <N>o",
    " ",
};

void MainMenuLoop() {
  ShowMenuHelpLine();
  bool exitConfirmed = false;
  while (!exitConfirmed) {
    LessonMainMenu.frameStyle = kDoubleFrame;
    MenuOpen(LessonMainMenu);
    MenuSelect(LessonMainMenu);
    if (LastScan == pc::scan::F1) {
      HighlightItem(kHelpItem);
    } else if (LastScan == pc::scan::Esc) {
      HighlightItem(kExitItem);
    }
    ClearHintRow();
    switch (LessonMainMenu.currentItem) {
      case kLearnItem:
        OpenLearnPanel();
        break;
      case kTestItem:
        OpenTestPanel();
        break;
      case kHelpItem:
        MessageBox(0, 0, kBoxAttr, HelpText, KeySet{' '});
        break;
      case kExitItem:
        exitConfirmed = ConfirmExit();
        break;
    }
    ShowMenuHelpLine();
  }
  FillRect(1, 1, kRows, kColumns, kBright, kBlank);
}

}  // namespace lexor
