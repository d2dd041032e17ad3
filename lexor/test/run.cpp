#include "lexor/test/run.h"

#include <algorithm>

#include "lexor/panel/curtain.h"
#include "lexor/panel/hint_row.h"
#include "lexor/panel/lesson_state.h"
#include "lexor/panel/panel_geometry.h"
#include "lexor/screen/display.h"
#include "lexor/screen/popup.h"
#include "lexor/screen/text.h"
#include "lexor/screen/toolkit_state.h"
#include "lexor/test/configure.h"
#include "lexor/test/numbering.h"
#include "lexor/test/question_screen.h"
#include "lexor/test/score.h"
#include "lexor/test/test_state.h"
#include "lexor/vocab/vocabulary.h"
#include "pc/clock.h"
#include "pc/keyboard.h"
#include "progress/log_append.h"

namespace lexor {

namespace {

constexpr TextAttr kCompletedAttr = 0x3F;  // white on cyan

// A moment for the window to settle before the first question.
constexpr unsigned kSettleMilliseconds = 100;
// The verdict shows this long unless a key ends it.
constexpr pc::Microseconds kPauseLength = 2 * pc::kMicrosecondsPerSecond;

// The wiped area: the window and the row below it (rows 4 to 23, columns 33 to 79).
constexpr std::uint8_t kCurtainRowSpan = kPanelHeight;

// The pause after marking an answer: about two seconds, ended early by a
// key. It is one sleep that a key ends; as the pause counts retraces, the
// key ends it at the next one. Keys typed while the answer was marked,
// during the pause, and the key that ended it are all thrown away, so none
// reaches the next question.
void PauseAfterMarking() {
  FlushKeys();
  if (pc::WaitForKeyUntil(pc::Now() + kPauseLength)) WaitRetrace();
  FlushKeys();
}

// The next place up or down, round from one end to the other.
int PlaceAbove(int place) { return place == 1 ? ChoiceCount : place - 1; }
int PlaceBelow(int place) { return place == ChoiceCount ? 1 : place + 1; }

// The test under way.
struct TestRun {
  int viewed = 1;        // the question on the screen
  int nextToAnswer = 1;  // the first question not answered yet
  int correct = 0;
  int incorrect = 0;
  int selection = 1;  // where the selection mark is
  int markedAt = 1;   // where it is drawn now
  VocabularyEntry* cur = nullptr;
  bool completed = false;
  bool running = true;
  bool redrawQuestion = true;
  bool redrawMark = false;

  // Only the next question to answer takes a choice, until the last is answered.
  bool Answering() const { return viewed == nextToAnswer && !completed; }
};

// The sizes of the test, its header and numbering; false when the store is
// empty (the configuration starts no test then).
bool PrepareTest() {
  PoolSize = SectionCount[kWordsSection] + SectionCount[kPhrasesSection];
  if (PoolSize < 1) return false;
  ChoiceCount = TestLevel == kLevelOne ? kLevelOneChoices : kLevelTwoChoices;
  TestQuestionCount = std::clamp(QuestionCount, 1, PoolSize);
  DrawTestHeader();
  ShowHintLine(TestHelpLine);
  NumberQuestions();
  pc::Delay(kSettleMilliseconds);
  // Keys typed while the window was set up (a held Enter from the
  // configuration, say) would answer a question not yet shown.
  FlushKeys();
  return true;
}

// Draws the viewed question; false when no entry holds its number (every
// number up to PoolSize is held, so nothing is left to show then).
bool ShowViewedQuestion(TestRun& run) {
  // The question left keeps its selection for when it comes back.
  if (run.cur != nullptr) run.cur->chosenChoice = static_cast<std::uint8_t>(run.selection);
  run.cur = FindEntryByNumber(run.viewed);
  if (run.cur == nullptr) return false;
  ClearQuestionArea();
  DrawQuestion(*run.cur, run.viewed);
  if (run.viewed == run.nextToAnswer) DrawPrompt();
  DrawChoices(*run.cur);
  if (!run.Answering()) MarkAnswer(*run.cur);
  run.selection = run.markedAt = run.cur->chosenChoice;
  run.redrawQuestion = false;
  run.redrawMark = true;
  return true;
}

void ShowSelectionMark(TestRun& run) {
  MoveSelectionMark(run.markedAt, run.selection);
  run.markedAt = run.selection;
  run.redrawMark = false;
}

// Up and Down: the selection, on the question to answer only.
void SelectAbove(TestRun& run) {
  if (!run.Answering()) return;
  run.selection = PlaceAbove(run.selection);
  run.redrawMark = true;
}

void SelectBelow(TestRun& run) {
  if (!run.Answering()) return;
  run.selection = PlaceBelow(run.selection);
  run.redrawMark = true;
}

// Right and Left: review, as far as the question to answer.
void ViewLater(TestRun& run) {
  if (run.viewed >= run.nextToAnswer || run.viewed >= TestQuestionCount) return;
  ++run.viewed;
  run.redrawQuestion = true;
}

void ViewEarlier(TestRun& run) {
  if (run.viewed <= 1) return;
  --run.viewed;
  run.redrawQuestion = true;
}

// Enter: the selection answers the question; after the verdict's pause the
// next question follows, or the test is complete.
void AnswerViewedQuestion(TestRun& run) {
  if (!run.Answering() || run.viewed > TestQuestionCount) return;
  run.cur->chosenChoice = static_cast<std::uint8_t>(run.selection);
  if (run.selection == run.cur->correctChoice) {
    ++run.correct;
  } else {
    ++run.incorrect;
  }
  ++run.nextToAnswer;
  if (run.viewed < TestQuestionCount) {
    ++run.viewed;  // drawn at the top of the next pass, after the pause
    run.redrawQuestion = true;
  } else {
    run.completed = true;
  }
  FlushKeys();
  MarkAnswer(*run.cur);
  PauseAfterMarking();
  if (run.completed) progress::LogTestRun(TestLevel, TestQuestionCount, run.correct);
  if (run.completed) MessageBox(0, 0, kCompletedAttr, TestCompletedText, KeySet{' '});
}

// S, and Esc to end the test: the score box. Esc in it goes back to the test.
void ShowScoreOf(TestRun& run, bool ending) {
  ShowScore(run.nextToAnswer - 1, run.correct, run.incorrect, ending);
  if (LastScan == pc::scan::Esc) run.running = true;
}

}  // namespace

void RunTest() {
  if (!PrepareTest()) return;
  TestRun run;
  while (run.running) {
    if (run.redrawQuestion && !ShowViewedQuestion(run)) break;
    if (run.redrawMark) ShowSelectionMark(run);

    ReadKeyPress(LastChar, LastScan);
    const pc::KeyPress key = LastKey();
    bool scoreAsked = key.ch == 'S' || key.ch == 's';
    switch (key.scan) {
      case pc::scan::Up: SelectAbove(run); break;
      case pc::scan::Down: SelectBelow(run); break;
      case pc::scan::Right: ViewLater(run); break;
      case pc::scan::Left: ViewEarlier(run); break;
      case pc::scan::Enter:
        AnswerViewedQuestion(run);
        LastChar = 0;
        scoreAsked = false;
        break;
      case pc::scan::Esc:
        run.running = false;
        LastChar = 'S';  // the score box confirms the end of the test
        scoreAsked = true;
        break;
      default: break;
    }
    if (scoreAsked) ShowScoreOf(run, key.scan == pc::scan::Esc);
  }
  CloseCurtain(kPanelTop, kPanelLeft, kCurtainRowSpan, kPanelWidth);
}

}  // namespace lexor
