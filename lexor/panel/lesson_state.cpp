/*
 * Defines the variables the lesson's panels share and can put them back to their start values.
 * Each start value stands both in a definition and in ResetLessonState, so the two must be changed
 * together. The menu and the score text avoid this by each having a single source.
 */
#include "lexor/panel/lesson_state.h"

#include "lexor/vocab/vocabulary.h"

namespace lexor {
namespace {

// MenuOpen counts items up to the first empty one: 4 items of 21 characters make a box of 8 rows
// and 25 columns.
MenuRecord StartLessonMainMenu() {
  MenuRecord menu;
  menu.title = " Main Menu ";
  menu.items[0] = " Learn Spanish       ";
  menu.items[1] = " Test Your Knowledge ";
  menu.items[2] = " Help                ";
  menu.items[3] = " Exit Spanish Lexor  ";
  return menu;
}

// The lines ShowScore builds hold a blank until the first showing, so the
// text keeps its seven lines.
const MessageText kStartScoreText{
    " ",
    " ",
    "                     Correct   Incorrect",
    " ",
    " ",
    " ",
    " ",
};

}  // namespace

SavedRect BackgroundImage;
int TestLevel = kLevelOne;
int QuestionCount = 0;
int ListRows = 0;
MenuRecord LessonMainMenu = StartLessonMainMenu();
int CurrentSection = kWordsSection;
bool ShowForeign = true;
SectionNameText SectionName;
int PoolSize = 0;
int TestQuestionCount = 0;
int ChoiceCount = 0;
MessageText ScoreText = kStartScoreText;

void ResetLessonState() {
  BackgroundImage = SavedRect{};
  TestLevel = kLevelOne;
  QuestionCount = 0;
  ListRows = 0;
  LessonMainMenu = StartLessonMainMenu();
  CurrentSection = kWordsSection;
  ShowForeign = true;
  SectionName.clear();
  PoolSize = 0;
  TestQuestionCount = 0;
  ChoiceCount = 0;
  ScoreText = kStartScoreText;
}

}  // namespace lexor
