/*
 * Takes one unit from its reading to its score. RunPractice loads the items into PracticeItems,
 * shows the notices and puts each item to AskItem, which adds a match to Score and returns how the
 * item ended. An abandoned run returns at once: its items are not rotated, nothing is logged and
 * no score is shown.
 */
#include "praxo/practice_run.h"

#include <cmath>
#include <string>
#include <vector>

#include "console/console.h"
#include "praxo/accept_list.h"
#include "praxo/convert_marks.h"
#include "praxo/rewards.h"
#include "praxo/run_notices.h"
#include "praxo/set_choice.h"
#include "praxo/state.h"
#include "praxo/unit_file.h"
#include "progress/log_append.h"

namespace praxo {
namespace {

constexpr int kUnitNumberColumn = 65;
constexpr std::string_view kUnitNumber = "Unit # ";
constexpr int kPromptRow = 10;
constexpr std::string_view kItemContinue = "                                               Press ENTER to Continue   ";

// Units 20 and 40 are short stories: their items keep their order.
constexpr double kStoryUnitSpacing = 20;

constexpr int kScoreRow = 10;
constexpr int kScoreColumn = 16;
constexpr std::string_view kScoreText = "Hay una serenata si hay 15+ correcto.  Su marca es ";
constexpr std::string_view kScoreContinue = "               Press ENTER to Continue  ";
constexpr int kSerenadeScore = 15;

enum class ItemOutcome { Matched, Missed, Abandoned };

// Whether the converted answer is a correct match: the item's answer text
// exactly, or exactly an answer accepted for it.
bool Matches(const std::string& answer, const PracticeItem& item, const AcceptList& accepted) {
  // Both tests compare byte for byte, so a different case or an extra blank is a miss.
  return answer == item.answerText || accepted.Accepts(item.answerText, answer);
}

ItemOutcome AskItem(const PracticeItem& item, const AcceptList& accepted) {
  console::ClearScreen();
  console::MoveCursor(1, kUnitNumberColumn);
  console::Print(kUnitNumber);
  console::PrintNumber(FileNumber);
  console::PrintEmptyLine();
  console::MoveCursor(kPromptRow, 1);
  console::PrintLine(item.promptText);
  console::PrintEmptyLine();
  console::PrintEmptyLine();

  std::string answer = console::LineEntry();
  console::PrintEmptyLine();
  console::PrintEmptyLine();
  // Tested on the line as typed, before the marks are converted, and before anything is counted.
  if (IsEscape(answer)) return ItemOutcome::Abandoned;

  // Only the typed line is converted: "nin~o" becomes niño and can then equal a stored CP437 text.
  // It is printed in that form, so the learner sees what was compared.
  ConvertMarks(answer);
  console::PrintLine(answer);
  console::PrintEmptyLine();
  if (Matches(answer, item, accepted)) {
    ++Score;
    ShowPraise(item.promptText, item.answerText);
  } else {
    console::PrintLine(item.answerText);
    console::PrintEmptyLine();
    console::PrintEmptyLine();
    console::TextEntry(kItemContinue);
    return ItemOutcome::Missed;
  }
  return ItemOutcome::Matched;
}

void ShowScore() {
  console::ClearScreen();
  console::MoveCursor(kScoreRow, kScoreColumn);
  console::Print(kScoreText);
  console::PrintNumber(Score);
  console::PrintEmptyLine();
  console::PrintEmptyLine();
  console::TextEntry(kScoreContinue, console::EntryForm::Question);
  console::PrintEmptyLine();
}

}  // namespace

void RunPractice() {
  ReadUnit();
  // Read afresh for each run, so a change to the file counts from the next run on.
  const AcceptList accepted = ReadAcceptList();
  // Needs the items of ReadUnit: the notices are worked out from PracticeItems.
  ShowRunNotices(RunNotices(accepted));
  std::vector<std::string> missed;  // the answer texts, for the progress log
  for (const PracticeItem& item : PracticeItems) {
    const ItemOutcome outcome = AskItem(item, accepted);
    if (outcome == ItemOutcome::Abandoned) return;
    if (outcome == ItemOutcome::Missed) missed.push_back(item.answerText);
  }
  // Multiples of 20 leave no remainder and are not saved in a new order; unit 21 leaves 1 and is.
  if (std::fmod(FileNumber, kStoryUnitSpacing) != 0) SaveRotatedUnit();
  // Comes after the save, so a Failure thrown there ends the run without a log entry.
  progress::LogPracticeRun(UnitEntry, ReverseDirection, PracticeItems.size(), Score, missed);
  ShowScore();
  // The bar is a number of matches, not a share: 14 of 14 does not reach it. The offer clears no
  // screen, so it is printed below the score that ShowScore has left.
  if (Score >= kSerenadeScore) OfferSerenade();
}

}  // namespace praxo
