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

}  // namespace

void RunTest() {
  PoolSize = SectionCount[kWordsSection] + SectionCount[kPhrasesSection];
  if (PoolSize < 1) return;  // the configuration starts no test then
  ChoiceCount = TestLevel == kLevelOne ? kLevelOneChoices : kLevelTwoChoices;
  TestQuestionCount = std::clamp(QuestionCount, 1, PoolSize);

  DrawTestHeader();
  ShowHintLine(TestHelpLine);
  NumberQuestions();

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
  pc::Delay(kSettleMilliseconds);
  // Keys typed while the window was set up (a held Enter from the
  // configuration, say) would answer a question not yet shown.
  FlushKeys();

  while (running) {
    if (redrawQuestion) {
      // The question left keeps its selection for when it comes back.
      if (cur != nullptr) cur->chosenChoice = static_cast<std::uint8_t>(selection);
      cur = FindEntryByNumber(viewed);
      if (cur == nullptr) break;  // every number up to PoolSize is held; nothing left to show otherwise
      ClearQuestionArea();
      DrawQuestion(*cur, viewed);
      if (viewed == nextToAnswer) DrawPrompt();
      DrawChoices(*cur);
      if (viewed != nextToAnswer || completed) MarkAnswer(*cur);
      selection = markedAt = cur->chosenChoice;
      redrawQuestion = false;
      redrawMark = true;
    }
    if (redrawMark) {
      MoveSelectionMark(markedAt, selection);
      markedAt = selection;
      redrawMark = false;
    }

    ReadKeyPress(LastChar, LastScan);
    const pc::KeyPress key = LastKey();
    const bool answering = viewed == nextToAnswer && !completed;
    bool scoreAsked = key.ch == 'S' || key.ch == 's';
    switch (key.scan) {
      case pc::scan::Up:
        if (answering) {
          selection = PlaceAbove(selection);
          redrawMark = true;
        }
        break;
      case pc::scan::Down:
        if (answering) {
          selection = PlaceBelow(selection);
          redrawMark = true;
        }
        break;
      case pc::scan::Right:
        if (viewed < nextToAnswer && viewed < TestQuestionCount) {
          ++viewed;
          redrawQuestion = true;
        }
        break;
      case pc::scan::Left:
        if (viewed > 1) {
          --viewed;
          redrawQuestion = true;
        }
        break;
      case pc::scan::Enter:
        if (answering && viewed <= TestQuestionCount) {
          cur->chosenChoice = static_cast<std::uint8_t>(selection);
          if (selection == cur->correctChoice) {
            ++correct;
          } else {
            ++incorrect;
          }
          ++nextToAnswer;
          if (viewed < TestQuestionCount) {
            ++viewed;  // drawn at the top of the next pass, after the pause
            redrawQuestion = true;
          } else {
            completed = true;
          }
          FlushKeys();
          MarkAnswer(*cur);
          PauseAfterMarking();
          if (completed) progress::LogTestRun(TestLevel, TestQuestionCount, correct);
          if (completed) MessageBox(0, 0, kCompletedAttr, TestCompletedText, KeySet{' '});
        }
        LastChar = 0;
        scoreAsked = false;
        break;
      case pc::scan::Esc:
        running = false;
        LastChar = 'S';  // the score box confirms the end of the test
        scoreAsked = true;
        break;
      default:
        break;
    }

    if (scoreAsked) {
      ShowScore(nextToAnswer - 1, correct, incorrect, key.scan == pc::scan::Esc);
      // Esc in the score box goes back to the test.
      const bool backToTest = LastScan == pc::scan::Esc;
      if (backToTest) running = true;
    }
  }
  CloseCurtain(kPanelTop, kPanelLeft, kCurtainRowSpan, kPanelWidth);
}

}  // namespace lexor
