// BrowseVocabulary: the learn screen's loop.
#include "lexor/browse/browse.h"

#include <algorithm>

#include "lexor/browse/browser_screen.h"
#include "lexor/browse/browser_state.h"
#include "lexor/panel/curtain.h"
#include "lexor/panel/hint_row.h"
#include "lexor/panel/lesson_state.h"
#include "lexor/screen/toolkit_state.h"
#include "pc/clock.h"
#include "pc/keyboard.h"
#include "pc/speaker.h"

namespace lexor {

namespace {

constexpr std::uint32_t kNoEntryToneHz = 200;
constexpr unsigned kNoEntryToneMilliseconds = 100;
// The curtain wipes rows 4 to 23: the window and the row below it.
constexpr std::uint8_t kCurtainRowSpan = kPanelHeight;
constexpr std::uint8_t kCaseDistance = 'a' - 'A';

// The part of the section the list shows.
struct ListWindow {
  VocabularyEntry* top = nullptr;     // on the first list line
  VocabularyEntry* cur = nullptr;     // highlighted
  VocabularyEntry* bottom = nullptr;  // on the last list line, or the section's last entry
  int row = 1;                        // list line of the highlight
};

int CurrentCount() { return SectionCount[CurrentSection]; }

// Steps of a page key with `available` entries before the end it moves to:
// ListRows, or fewer at the ends; without list lines (no words) still one.
int PageSteps(int available) { return available < 1 ? 0 : std::clamp(ListRows, 1, available); }

bool IsLastOfSection(const VocabularyEntry& entry) {
  return entry.orderNumber >= CurrentCount() || entry.next == nullptr;
}

// The window at the first entry of the walking order.
ListWindow WindowAtFirstEntry() {
  ListWindow window;
  window.top = window.cur = window.bottom = SectionHead[CurrentSection];
  if (window.bottom == nullptr) return window;
  for (int count = 1; count < ListRows && !IsLastOfSection(*window.bottom); ++count) {
    window.bottom = window.bottom->next;
  }
  return window;
}

void MoveDown(ListWindow& window) {
  if (window.cur == nullptr || window.cur->orderNumber >= CurrentCount()) return;
  window.cur = window.cur->next;
  if (window.row < ListRows) {
    ++window.row;
  } else if (window.bottom->orderNumber < CurrentCount()) {
    window.top = window.top->next;
    window.bottom = window.bottom->next;
  }
}

void MoveUp(ListWindow& window) {
  if (window.cur == nullptr || window.cur->orderNumber <= 1) return;
  window.cur = window.cur->prev;
  if (window.row > 1) {
    --window.row;
  } else if (window.top->orderNumber > 1) {
    window.top = window.top->prev;
    window.bottom = window.bottom->prev;
  }
}

// The target goes on the first line, unless it is among the section's last
// ListRows entries: then the window shows those, with the target on its line.
void JumpToLetter(ListWindow& window, std::uint8_t capital) {
  const LetterIndex& index = ShowForeign ? ForeignLetterIndex[CurrentSection] : EnglishLetterIndex[CurrentSection];
  VocabularyEntry* const target = index[capital - 'A'];
  if (target == nullptr) {
    pc::Sound(kNoEntryToneHz);
    pc::Delay(kNoEntryToneMilliseconds);
    pc::NoSound();
    return;
  }
  window.top = window.bottom = window.cur = target;
  window.row = 1;
  int count = 1;
  while (count < ListRows && !IsLastOfSection(*window.bottom)) {
    window.bottom = window.bottom->next;
    ++count;
  }
  for (int k = count; k < ListRows && window.top->orderNumber > 1; ++k) {
    window.top = window.top->prev;
    ++window.row;
  }
}

void DrawWindowContents(const ListWindow& window) {
  DrawBrowserList(window.top, window.cur);
  FillRect(kTranslationRow, kTranslationColumn, 1, kTranslationWidth, kHighlightAttr, ' ');
  WaitRetrace();
  ShowHintLine(ShowForeign ? ForeignModeHelpLine : EnglishModeHelpLine);
  if (window.cur != nullptr) {
    Text translation = ShowForeign ? window.cur->englishText : window.cur->foreignText;
    translation.truncate(kTranslationWidth);
    WriteTextKeepAttr(kTranslationRow, kTranslationColumn, translation);
  }
}

// The section choice; false when Esc declined it (the box has put the
// screen back).
bool ChooseSection() {
  MessageBox(0, 0, kSectionChoiceAttr, SectionChoiceText, KeySet{'W', 'P', 'w', 'p'});
  const pc::KeyPress choice = LastKey();
  if (choice.ch == 'W') {
    CurrentSection = kWordsSection;
    SectionName = "Words";
  } else {
    CurrentSection = kPhrasesSection;
    SectionName = "Phrases";
  }
  return choice.scan != pc::scan::Esc;
}

// The browser under way. Home, End, PgUp and PgDn become runs of single Up
// or Down steps, one per pass with a full redraw, during which no key is read.
struct BrowserRun {
  ListWindow window;
  bool repeating = false;
  int repeatCount = 0;  // passes of the run still to come
  bool running = true;
};

void StartRun(BrowserRun& run, int steps, std::uint8_t step) {
  if (steps < 1) return;
  run.repeating = true;
  run.repeatCount = steps;
  LastScan = step;
}

// This pass's key: the next step of a run, or else a key read. A letter
// comes as its capital.
pc::KeyPress NextKey(BrowserRun& run) {
  if (run.repeating) {
    if (--run.repeatCount < 1) run.repeating = false;
  } else {
    // Keys that came while the screen was drawn are dropped: a held key
    // makes one step per redraw, never a backlog.
    FlushKeys();
    ReadKeyPress(LastChar, LastScan);
  }
  if (LastChar >= 'a' && LastChar <= 'z') LastChar = static_cast<std::uint8_t>(LastChar - kCaseDistance);
  return LastKey();
}

// F2: the other language's list, from its first entry.
void ShowOtherLanguage(BrowserRun& run) {
  SwapSectionOrders();
  ShowForeign = !ShowForeign;
  RenumberSection();
  DrawBrowserHeader();
  run.window = WindowAtFirstEntry();
}

}  // namespace

void BrowseVocabulary() {
  if (!ChooseSection()) return;
  ShowForeign = true;
  RenumberSection();
  DrawBrowserHeader();
  ShowHintLine(BrowserHelpLine);

  BrowserRun run;
  run.window = WindowAtFirstEntry();
  while (run.running) {
    DrawWindowContents(run.window);
    const pc::KeyPress key = NextKey(run);
    if (key.ch >= 'A' && key.ch <= 'Z') JumpToLetter(run.window, key.ch);

    // An empty section has no highlighted entry; its runs have no steps.
    const int number = run.window.cur != nullptr ? run.window.cur->orderNumber : 0;
    switch (key.scan) {
      case pc::scan::F2: ShowOtherLanguage(run); break;
      case pc::scan::Home: StartRun(run, number - 1, pc::scan::Up); break;
      case pc::scan::End: StartRun(run, CurrentCount() - number, pc::scan::Down); break;
      case pc::scan::PgUp: StartRun(run, PageSteps(number - 1), pc::scan::Up); break;
      case pc::scan::PgDn: StartRun(run, PageSteps(CurrentCount() - number), pc::scan::Down); break;
      case pc::scan::Down: MoveDown(run.window); break;
      case pc::scan::Up: MoveUp(run.window); break;
      case pc::scan::Esc: run.running = false; break;
      default: break;
    }
  }
  CloseCurtain(kPanelTop, kPanelLeft, kCurtainRowSpan, kPanelWidth);
  if (!ShowForeign) SwapSectionOrders();  // the store goes back to file order
}

}  // namespace lexor
