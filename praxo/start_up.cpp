/*
 * Brings the program up to the point where the menu can follow. StartUp starts the console with
 * the Spanish keys before anything is printed, then shows the title; EnterSpeedFactor comes after
 * it and stores the factor that ShowPraise later uses. The title pause is fixed, since no factor
 * has been entered yet.
 */
#include "praxo/start_up.h"

#include "console/console.h"
#include "praxo/box_lines.h"
#include "praxo/pause.h"
#include "praxo/state.h"

namespace praxo {
namespace {

constexpr int kTitleTopMargin = 4;
constexpr double kTitlePause = 2500;

// Start columns within the box. A text of another length needs a new column to stay centred: the
// 35 characters of the notice run from 23 to 57, with their middle at 40.
constexpr int kLeftUboColumn = 18;
constexpr int kRightTitleUboColumn = 57;
constexpr int kNameColumn = 33;
constexpr int kNoticeColumn = 23;
constexpr int kCreditColumn = 27;
constexpr std::string_view kProgramName = "PALABROMATICOS";
constexpr std::string_view kNotice = "Spanish - English Vocabulary Drills";
constexpr std::string_view kCredit = "Ubo Series Practice Program";
constexpr std::string_view kCreditBelow = "                     For Teachers and Students of the Spanish Language";

constexpr int kSpeedRow = 10;
constexpr std::string_view kSpeedLines[] = {
    "                  Your Computor Speed Affects The Time The Reward",
    "                    For a Correct Answer Remains on the Screen",
    "                     For Relative Control Enter 0, 1, 2, 3 etc",
};
constexpr std::string_view kSpeedPrompt = "                    To Change Your Factor Again Restart Program  ";
constexpr double kSlowestSpeed = 0;
constexpr double kFastestSpeed = 100;

void ShowTitle() {
  const std::string uboLine = BoxSideLine({{kLeftUboColumn, kUbo}, {kRightTitleUboColumn, kUbo}});
  const std::string lines[] = {
      BoxEdgeLine(),
      BoxSideLine(),
      uboLine,
      BoxSideLine({{kNameColumn, kProgramName}}),
      BoxSideLine(),
      BoxSideLine(),
      BoxSideLine({{kNoticeColumn, kNotice}}),
      BoxSideLine(),
      BoxSideLine({{kCreditColumn, kCredit}}),
      uboLine,
      BoxSideLine(),
      BoxEdgeLine(),
  };
  console::ClearScreen();
  // Four empty lines put the 12 box lines on rows 5 to 16 and the line below the box on row 17.
  for (int i = 0; i < kTitleTopMargin; ++i) console::PrintEmptyLine();
  for (const std::string& line : lines) console::PrintLine(line);
  console::PrintLine(kCreditBelow);
}

}  // namespace

const console::FunctionKeyTable& SpanishKeys() {
  // The position in the table decides the key, so taking an entry out would shift all keys after
  // it.
  static const console::FunctionKeyTable keys = {
      "\xA4",  // F1 ñ
      "",      // F2
      "\xA0",  // F3 á
      "\x82",  // F4 é
      "\xA1",  // F5 í
      "\xA2",  // F6 ó
      "\xA3",  // F7 ú
      "\x81",  // F8 ü
      "\xAD",  // F9 ¡
      "\xA8",  // F10 ¿
  };
  return keys;
}

void StartUp() {
  console::Start(SpanishKeys());
  ShowTitle();
  Pause(kTitlePause);
}

void EnterSpeedFactor() {
  do {
    console::ClearScreen();
    console::MoveCursor(kSpeedRow, 1);
    for (const std::string_view line : kSpeedLines) console::PrintLine(line);
    // Both limits are accepted. A factor of 0 gives a praise pause of 0 steps, 3 gives 3 x 500 =
    // 1500.
    SpeedFactor = console::NumberEntry(kSpeedPrompt);
  } while (SpeedFactor < kSlowestSpeed || SpeedFactor > kFastestSpeed);
}

}  // namespace praxo
