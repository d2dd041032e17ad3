/*
 * Draws the main menu, reads a number and follows the choice. Each MainMenu call handles a single
 * choice; its outcome tells the caller whether to call again or end. Failures leave by exception,
 * past the return value.
 */
#include "praxo/main_menu.h"

#include <cmath>

#include "console/console.h"
#include "pc/dos.h"
#include "praxo/box_lines.h"
#include "praxo/failure.h"
#include "praxo/set_choice.h"

namespace praxo {
namespace {

constexpr int kMenuTopMargin = 3;
constexpr int kPromptMargin = 3;
constexpr int kLeftUboColumn = 18;
constexpr int kRightMenuUboColumn = 58;
constexpr int kItemColumn = 31;
constexpr std::string_view kPrompt = "                               Select by Number     ";

constexpr double kReturnToDos = 1;
constexpr double kEditorPrograms = 2;
constexpr double kProgramInformation = 3;
constexpr double kPractice = 4;
constexpr double kLowestChoice = 0;
constexpr double kHighestChoice = 255;

constexpr int kEditorMessageRow = 10;
constexpr int kEditorMessageColumn = 26;
constexpr std::string_view kNoEditor = "Sorry, The Editor is Not Included";
constexpr std::string_view kEditorContinue = "                             Press ENTER to Continue  ";
constexpr std::string_view kInformationProgram = "infopgs";

void ShowMenu() {
  // Built once because the same line appears twice, above and below the items.
  const std::string uboLine = BoxSideLine({{kLeftUboColumn, kUbo}, {kRightMenuUboColumn, kUbo}});
  const std::string lines[] = {
      BoxEdgeLine(),
      BoxSideLine(),
      uboLine,
      BoxSideLine({{kItemColumn, "1 = RETURN TO DOS"}}),
      BoxSideLine(),
      BoxSideLine({{kItemColumn, "2 = EDITOR PROGRAMS"}}),
      BoxSideLine(),
      BoxSideLine({{kItemColumn, "3 = PROGRAM INFORMATION"}}),
      BoxSideLine(),
      BoxSideLine({{kItemColumn, "4 = PALABROMATICOS"}}),
      uboLine,
      BoxSideLine(),
      BoxEdgeLine(),
  };
  console::ClearScreen();
  // The 3 blank and 13 frame lines take 16 rows, and every prompt then starts 3 rows further down.
  for (int i = 0; i < kMenuTopMargin; ++i) console::PrintEmptyLine();
  for (const std::string& line : lines) console::PrintLine(line);
}

// Asks until the rounded choice is one of the four items; 0 and 5 to 255
// ask again lower on the screen, anything outside 0 to 255 fails.
double TakeChoice() {
  for (;;) {
    for (int i = 0; i < kPromptMargin; ++i) console::PrintEmptyLine();
    // Rounding comes before the range tests: 4.5 becomes 4 and is accepted, 0.5 becomes 0 and asks
    // again, 255.5 becomes 256 and fails.
    const double choice = RoundHalfEven(console::NumberEntry(kPrompt));
    if (choice < kLowestChoice || choice > kHighestChoice) Fail(FailureKind::NotAccepted);
    if (choice >= kReturnToDos && choice <= kPractice) return choice;
  }
}

void ShowEditorMessage() {
  console::ClearScreen();
  console::MoveCursor(kEditorMessageRow, kEditorMessageColumn);
  console::PrintLine(kNoEditor);
  console::TextEntry(kEditorContinue);
}

}  // namespace

double RoundHalfEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction > 0.5) return below + 1;
  if (fraction < 0.5) return below;
  // Exactly halfway, the even neighbour wins: 2.5 gives 2, 3.5 gives 4. For a negative odd floor
  // fmod gives -1, so the test is against 0, not 1.
  return std::fmod(below, 2) == 0 ? below : below + 1;
}

MenuOutcome MainMenu() {
  ShowMenu();
  const double choice = TakeChoice();
  // Comparing doubles for equality works because TakeChoice returns whole numbers only.
  if (choice == kReturnToDos) {
    console::ClearScreen();
    return MenuOutcome::ReturnToDos;
  }
  if (choice == kEditorPrograms) {
    ShowEditorMessage();
  } else if (choice == kProgramInformation) {
    // Returns only when the program is not there.
    FailOnDosError(pc::dos::StartProgram(kInformationProgram));
  } else {
    ChooseSet();
  }
  return MenuOutcome::Again;
}

}  // namespace praxo
