/*
 * Paints the test window in two layers: the frame, title, lower separator and score hint stay up,
 * while rows 5 to 19 are wiped and repainted when another question is viewed. The test loop clears
 * the area, then draws the question, the prompt if it is the next one to answer, and the choices,
 * then marks the answer if it was already given. The selection mark comes last, inside the
 * parentheses written with the choices. The entry links the steps: DrawChoices settles
 * correctChoice, and MarkAnswer compares it with the chosenChoice the loop stored.
 */
#include "lexor/test/question_screen.h"

#include <string>
#include <string_view>

#include "lexor/panel/lesson_state.h"
#include "lexor/panel/panel_geometry.h"
#include "lexor/panel/random_numbers.h"
#include "lexor/screen/display.h"
#include "lexor/test/answer_choices.h"
#include "lexor/test/question_lines.h"
#include "lexor/test/test_state.h"

namespace lexor {

namespace {

constexpr TextAttr kWindowAttr = 0x2E;       // yellow on green
constexpr TextAttr kTitleAttr = 0x2F;        // white on green
constexpr TextAttr kHeadingAttr = 0x1F;      // white on blue
constexpr TextAttr kQuestionAttr = 0x2F;     // white on green
constexpr TextAttr kChoiceAttr = 0x20;       // black on green
constexpr TextAttr kRightAnswerAttr = 0xAF;  // blinking white on green
constexpr TextAttr kCorrectAttr = 0x1F;      // white on blue
constexpr TextAttr kIncorrectAttr = 0x4F;    // white on red
constexpr TextAttr kKeyAttr = 0x0F;
constexpr TextAttr kHintAttr = 0x07;
constexpr TextAttr kScoreKeyAttr = 0x2F;   // white on green
constexpr TextAttr kScoreHintAttr = 0x20;  // black on green

// The window is the panel (rows 4 to 22, columns 33 to 79); its inside lies
// within the frame, columns 34 to 78.
constexpr std::uint8_t kInsideLeft = kPanelLeft + 1;
constexpr std::uint8_t kInsideRight = kPanelRight - 1;
constexpr std::uint8_t kInsideWidth = kPanelWidth - 2;

constexpr std::uint8_t kHeadingRow = 5;
constexpr std::uint8_t kFirstQuestionRow = 7;
constexpr std::uint8_t kQuestionColumn = 35;
constexpr std::uint8_t kVerdictRow = 11;
constexpr std::uint8_t kChoiceRowBase = 12;  // place i stands on row 12 + i
constexpr std::uint8_t kChoiceColumn = 35;
constexpr std::uint8_t kAnswerColumn = 39;  // where the text of a place begins
constexpr std::uint8_t kNoneRevealRow = 18;
constexpr std::uint8_t kRevealRow = 19;
constexpr std::uint8_t kLowerSeparatorRow = 20;
constexpr std::uint8_t kScoreHintRow = 21;
// A revealed text longer than this moves two columns left, into the choice's parentheses.
constexpr std::size_t kRevealFitsAtAnswerColumn = 38;
constexpr std::uint8_t kWideRevealColumn = 37;
constexpr std::size_t kRevealBrackets = 2;

constexpr std::string_view kNoneOfTheAbove = "None of the above";
constexpr std::string_view kPrompt = "Please choose one of the following:";
constexpr TextAttr kPromptAttr = 0x24;  // red on green
constexpr std::uint8_t kQuestionAreaTop = 5;
constexpr std::uint8_t kQuestionAreaHeight = 15;
constexpr std::uint8_t kUpperSeparatorRow = 10;
constexpr std::uint8_t kMarkColumn = 36;    // between the parentheses of a place
constexpr std::string_view kMark = "\xFB";  // the check mark

// Writes a text that stops at the window's right edge.
void WriteInWindow(std::uint8_t row, std::uint8_t col, TextAttr attr, const Text& text) {
  // Both end columns count, hence the + 1: from column 35 there is room for 44 characters, from
  // column 39 for 40.
  WriteText(row, col, attr, text.substr(0, static_cast<std::size_t>(kInsideRight - col + 1)));
}

// One joint, 45 line characters and one joint make 47, so the line spans the whole panel and its
// ends replace the frame's side characters.
Text SeparatorLine() {
  constexpr std::uint8_t kLeftJoint = 199;
  constexpr std::uint8_t kLine = 196;
  constexpr std::uint8_t kRightJoint = 182;
  Text line;
  line.push_back(kLeftJoint);
  line += RepeatChar(kLine, kInsideWidth);
  line.push_back(kRightJoint);
  return line;
}

}  // namespace

const ColourLine TestHelpLine = MakeColourLine({{kKeyAttr, kUpDownArrows},
                                              {kHintAttr, " - moves selector     "},
                                              {kKeyAttr, kRightLeftArrows},
                                              {kHintAttr, " - view past questions     "},
                                              {kKeyAttr, "Enter"},
                                              {kHintAttr, " - selects answer"}});

const ColourLine ScoreHintLine = MakeColourLine(
    {{kScoreKeyAttr, "S"}, {kScoreHintAttr, "core      "}, {kScoreKeyAttr, "ESC"}, {kScoreHintAttr, " - Abort test"}});

// The frame has to come first, because the title and the separator overwrite parts of its edges.
void DrawTestHeader() {
  DrawFrame(kPanelTop, kPanelLeft, kPanelHeight, kPanelWidth, kWindowAttr, kWindowAttr, DoubleFrame);
  Text title(" ");
  title += LanguageName;
  title += " Test ";
  WriteTextCentred(kPanelTop, kPanelLeft, kPanelRight, kTitleAttr, title);
  WriteText(kLowerSeparatorRow, kPanelLeft, kWindowAttr, SeparatorLine());
  WriteColourLineCentred(kScoreHintRow, kPanelLeft, kPanelRight, ScoreHintLine);
}

// The wipe covers 15 rows from row 5, so it ends on row 19, just above the lower separator, which
// is not redrawn here. It does erase the upper separator on row 10, which therefore follows it.
void ClearQuestionArea() {
  WaitRetrace();
  FillRect(kQuestionAreaTop, kInsideLeft, kQuestionAreaHeight, kInsideWidth, kWindowAttr, ' ');
  WriteText(kUpperSeparatorRow, kPanelLeft, kWindowAttr, SeparatorLine());
}

void DrawPrompt() { WriteText(kVerdictRow, kQuestionColumn, kPromptAttr, Text(kPrompt)); }

// The old place is blanked before the new one is marked, so a call with from equal to to still
// leaves the mark standing. The test loop relies on this after redrawing a question, when both are
// the stored choice.
void MoveSelectionMark(int from, int to) {
  WriteText(static_cast<std::uint8_t>(kChoiceRowBase + from), kMarkColumn, kQuestionAttr, " ");
  WriteText(static_cast<std::uint8_t>(kChoiceRowBase + to), kMarkColumn, kQuestionAttr, Text(kMark));
}

void DrawQuestion(const VocabularyEntry& entry, int number) {
  Text heading("Question #");
  heading += IntToText(static_cast<std::uint16_t>(number));
  heading += " of ";
  heading += IntToText(static_cast<std::uint16_t>(TestQuestionCount));
  // Padding to the inside width turns the heading into a bar across all of row 5.
  WriteTextCentred(kHeadingRow, kPanelLeft, kPanelRight, kHeadingAttr, CentrePad(heading, ' ', kInsideWidth));

  // A running row, from 7 to at most 9, since QuestionLines returns no more than three lines.
  auto row = kFirstQuestionRow;
  for (const std::string_view line : QuestionLines(entry.questionText.view())) {
    WriteText(row++, kQuestionColumn, kQuestionAttr, Text(line));
  }
}

void DrawChoices(VocabularyEntry& entry) {
  // 0 means that no place has been drawn yet, the state NumberQuestions leaves. The + 1 keeps a
  // drawn place from being 0, so a question seen again in review keeps its layout.
  if (entry.correctChoice == 0) entry.correctChoice = static_cast<std::uint8_t>(RandomBelow(ChoiceCount) + 1);
  const ChoiceEntries shown = AnswerChoices(entry);
  for (int place = 1; place <= ChoiceCount; ++place) {
    // These four characters fill columns 35 to 38, so the text starts at kAnswerColumn, where
    // MarkAnswer later writes over it. A place without an entry shows just the parentheses.
    Text choice("( ) ");
    if (IsNoneOfTheAbovePlace(place)) {
      choice += kNoneOfTheAbove;
    } else if (const VocabularyEntry* answer = shown[static_cast<std::size_t>(place - 1)]) {
      choice += answer->foreignText;
    }
    WriteInWindow(static_cast<std::uint8_t>(kChoiceRowBase + place), kChoiceColumn, kChoiceAttr, choice);
  }
}

// Expects correctChoice to be settled and chosenChoice to be stored already, as it judges the
// entry and not the selection on the screen.
void MarkAnswer(const VocabularyEntry& entry) {
  if (!IsNoneOfTheAbovePlace(entry.correctChoice)) {
    WriteInWindow(static_cast<std::uint8_t>(kChoiceRowBase + entry.correctChoice), kAnswerColumn, kRightAnswerAttr,
                  entry.foreignText);
  } else {
    WriteText(kNoneRevealRow, kAnswerColumn, kRightAnswerAttr, Text(std::string(kNoneOfTheAbove) + " - "));
    // At column 39 the brackets leave room for 38 characters up to column 78; at column 37 they
    // leave 40, so a 41-character text loses its last one.
    const std::uint8_t col = entry.foreignText.size() <= kRevealFitsAtAnswerColumn ? kAnswerColumn : kWideRevealColumn;
    // A text too long for the window is cut inside its brackets.
    Text inside = entry.foreignText;
    // Cuts the copy, so the entry keeps its full text.
    inside.truncate(static_cast<std::size_t>(kInsideRight - col + 1) - kRevealBrackets);
    Text revealed("(");
    revealed += inside;
    revealed += ")";
    WriteText(kRevealRow, col, kRightAnswerAttr, revealed);
  }
  const bool right = entry.correctChoice == entry.chosenChoice;
  // The bar fills the inside of row 11 and so covers the prompt, which stands on the same row.
  WriteText(kVerdictRow, kInsideLeft, right ? kCorrectAttr : kIncorrectAttr,
            CentrePad(Text(right ? "CORRECT" : "INCORRECT"), ' ', kInsideWidth));
}

}  // namespace lexor
