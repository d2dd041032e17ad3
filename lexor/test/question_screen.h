#pragma once
// The test window and one question in it.
#include "lexor/screen/text.h"
#include "lexor/vocab/vocabulary.h"

namespace lexor {

// Row 25 during the test.
extern const ColourLine TestHelpLine;
// Row 21 inside the test window.
extern const ColourLine ScoreHintLine;

// The window (rows 4 to 22, columns 33 to 79) with the language in its top
// edge, the lower separator and the score hint.
void DrawTestHeader();
// Clears the question area (rows 5 to 19) and draws the separator under the question text.
void ClearQuestionArea();
// "Please choose one of the following:" over the places of a question to be answered.
void DrawPrompt();
// Moves the selection mark from one place to another.
void MoveSelectionMark(int from, int to);
// The question heading "Question #number of count" and the question text.
void DrawQuestion(const VocabularyEntry& entry, int number);
// The answer places; the right answer's place is drawn at random the first
// time the question is shown and kept from then on.
void DrawChoices(VocabularyEntry& entry);
// The right answer blinking over its place and the CORRECT or INCORRECT bar.
void MarkAnswer(const VocabularyEntry& entry);

}  // namespace lexor
