/*
 * Brings the program from a blank screen to the point where the main menu can open. The order
 * matters: the counts in SectionCount are read only after the vocabulary is loaded, and the
 * background is saved only after it is drawn.
 */
#include "lexor/shell/start_up.h"

#include <algorithm>

#include "lexor/panel/lesson_state.h"
#include "lexor/panel/random_numbers.h"
#include "lexor/screen/display.h"
#include "lexor/screen/text.h"
#include "lexor/screen/toolkit_state.h"
#include "lexor/shell/background.h"
#include "lexor/shell/out_of_memory.h"
#include "lexor/shell/title_screen.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/screen_memory.h"

namespace lexor {

namespace {

constexpr TextAttr kBright = 15;  // white on black
constexpr std::uint8_t kBlank = ' ';
constexpr std::string_view kSkipTitle = "NT";
constexpr std::string_view kTaughtLanguage = "Spanish";
// The browser's list shows at most this many rows.
constexpr int kMostListRows = 11;

}  // namespace

ShortString<13> StartUpArgument(const std::vector<std::string>& args) {
  if (args.empty()) return {};
  return ShortString<13>(UpperCase(Text(args.front())));
}

bool SkipsTitle(const ShortString<13>& argument) {
  // The argument was already cut to 13 characters, so an "NT" further along is not found.
  return argument.view().find(kSkipTitle) != std::string_view::npos;
}

void StartUp(const std::vector<std::string>& args) {
  FillRect(1, 1, pc::kScreenRows, pc::kScreenColumns, kBright, kBlank);
  TestLevel = kLevelOne;
  LanguageName = kTaughtLanguage;
  const bool showTitle = !SkipsTitle(StartUpArgument(args));
  if (showTitle) ShowTitleScreen();
  SetRetracePort();
  SeedRandomFromClock();
  // The title stays on screen while the vocabulary loads.
  LoadLessonVocabulary();
  if (showTitle) ReadKeyPress(LastChar, LastScan);
  DrawBackground();
  // On a colour display the title picture was read into BackgroundImage too; this save replaces it
  // with the pattern that the sliding menu repaints from.
  SaveRect(1, 1, pc::kScreenRows, pc::kScreenColumns, BackgroundImage);
  QuestionCount = SectionCount[kWordsSection] + SectionCount[kPhrasesSection];
  // With 8 words the list gets 8 rows, with 200 it gets 11.
  ListRows = std::min(SectionCount[kWordsSection], kMostListRows);
}

}  // namespace lexor
