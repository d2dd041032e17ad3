#pragma once
// The lesson's state, in one place: what the shell sets up for the panels
// (the saved background, the test settings, the browser's list height), the
// main menu, and what the browser and the test keep while they run. It
// lives for the whole run; ResetLessonState sets it as the program starts.
#include "lexor/screen/display.h"
#include "lexor/screen/popup.h"
#include "lexor/screen/short_string.h"

namespace lexor {

// The finished background screen (pattern, status line, blank row 25),
// saved at the end of start-up and never changed afterwards; the menu
// effects and CloseCurtain repaint from it whatever a box uncovers. While
// the title shows it holds the title picture.
extern SavedRect BackgroundImage;

// Test level and number of questions; start values set at start-up.
inline constexpr int kLevelOne = 1;  // four answer places
inline constexpr int kLevelTwo = 2;  // six, the last "None of the above"
extern int TestLevel;
extern int QuestionCount;
// Rows of the browser's list (set at start-up: the number of words, at most 11).
extern int ListRows;

// Learn, test, help and exit. Centred by its first MenuOpen (rows 8 to 15,
// columns 27 to 51); the slide effects move it by its left column. It keeps
// its highlight from one pass of the main loop to the next.
extern MenuRecord LessonMainMenu;

// The browser. CurrentSection: 1 words, 2 phrases; set by the section
// choice at every start. ShowForeign: true for the foreign texts in file
// order, false for the English texts in English order; true at every start,
// left as it is when the browser returns. SectionName: "Words" or
// "Phrases", for the list title.
extern int CurrentSection;
extern bool ShowForeign;
using SectionNameText = ShortString<50>;
extern SectionNameText SectionName;

// The test under way, set when it starts. PoolSize: entries of both
// sections, which get the numbers 1 to PoolSize. TestQuestionCount:
// QuestionCount at the start. ChoiceCount: answer places of each question,
// 4 at level I, 6 at level II.
extern int PoolSize;
extern int TestQuestionCount;
extern int ChoiceCount;
// The score box. Lines 1, 4, 5 and 7 are rebuilt by ShowScore at every showing.
extern MessageText ScoreText;

// Every value above as the program starts with it.
void ResetLessonState();

}  // namespace lexor
