/*
 * Runs the main menu as a loop: MenuSelect leaves the choice in LessonMainMenu and the ending key
 * in LastScan, and a switch sends the choice to a panel, the help box or the exit question. Both
 * panels run between the menu's slide to the left and its slide back. LastScan and LastChar are
 * shared globals, so a result has to be read before the next key wait replaces it.
 */
#include "lexor/shell/main_menu.h"

#include "lexor/browse/browse.h"
#include "lexor/panel/hint_row.h"
#include "lexor/panel/lesson_state.h"
#include "lexor/screen/display.h"
#include "lexor/screen/toolkit_state.h"
#include "lexor/shell/menu_effects.h"
#include "lexor/test/configure.h"
#include "lexor/test/run.h"
#include "pc/keyboard.h"
#include "pc/screen_memory.h"

namespace lexor {

namespace {

constexpr std::uint8_t kBlank = ' ';
constexpr TextAttr kBright = 15;         // white on black
constexpr TextAttr kPlain = 7;           // light grey on black
constexpr TextAttr kBoxAttr = 79;        // white on red
constexpr std::uint8_t kDoubleFrame = 1;

void ShowMenuHelpLine() { ShowHintLine(MenuHelpLine); }

// Moves the highlight to an item without choosing anew.
void HighlightItem(std::uint8_t item) {
  LessonMainMenu.currentItem = item;
  // The redraw runs while previousItem still names the item highlighted before; only then is it
  // brought level with currentItem.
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
  // Read straight after ConfigureTest, which reports through LastScan. It also leaves Esc there
  // when the vocabulary is empty, so RunTest is not started without questions.
  const bool cancelled = LastScan == pc::scan::Esc;
  if (!cancelled) RunTest();
  ClearHintRow();
  SlideMenuBack();
}

// True when the learner confirms the exit.
bool ConfirmExit() {
  MessageBox(0, 0, kBoxAttr, ExitConfirmText, KeySet{'N', 'Y', 'n', 'y'});
  // Only 'Y' ends the program; any other character left in LastChar leads back to the menu.
  const bool confirmed = LastChar == 'Y';
  return confirmed;
}

}  // namespace

const ColourLine MenuHelpLine = MakeColourLine({{kPlain, "Use "},
                                                {kBright, kUpDownArrows},
                                                {kPlain, " to move the highlight up and down. Press "},
                                                {kBright, "Enter"},
                                                {kPlain, " to select."}});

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
    // Set anew on each pass, because sliding the menu leaves the record single-framed.
    LessonMainMenu.frameStyle = kDoubleFrame;
    MenuOpen(LessonMainMenu);
    MenuSelect(LessonMainMenu);
    const std::uint8_t ending = LastScan;
    // F1 and Esc become a choice of item 3 or 4, so the switch below treats them like an item
    // picked with Enter.
    if (ending == pc::scan::F1) {
      HighlightItem(kHelpItem);
    } else if (ending == pc::scan::Esc) {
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
  FillRect(1, 1, pc::kScreenRows, pc::kScreenColumns, kBright, kBlank);
}

}  // namespace lexor
