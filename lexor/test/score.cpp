#include "lexor/test/score.h"

#include <string>

#include "lexor/panel/lesson_state.h"
#include "lexor/screen/text.h"

namespace lexor {

namespace {

constexpr TextAttr kBoxAttr = 0x3F;  // white on cyan
constexpr std::uint8_t kTitleWidth = 50;
constexpr std::uint8_t kCountWidth = 4;
constexpr std::uint8_t kPercentWidth = 20;
// From the first character of the first percentage to the last of the second.
constexpr std::size_t kPercentSpan = 14;
constexpr int kWhole = 100;
// Two truncated shares of one whole add up to this or to the whole.
constexpr int kShortOfWhole = 99;

// Places of the rebuilt lines (0-based).
constexpr std::size_t kTitleLine = 0;
constexpr std::size_t kAnswersLine = 3;
constexpr std::size_t kPercentLine = 4;
constexpr std::size_t kPromptLine = 6;

int Percent(int part, int answered) { return part > 0 ? part * kWhole / answered : 0; }

Text Number(int n) { return IntToText(static_cast<std::uint16_t>(n)); }

}  // namespace

const MessageText TestCompletedText{
    "            **** TEST COMPLETED ****",
    " ",
    "You can still browse throughout the test using",
    "the LEFT and RIGHT ARROW keys. Press <ESC> when",
    "you're ready to return to the main menu. Press",
    "<S> to display your final score.",
    " ",
    "            Press <SPACE> to continue.",
};

void ShowScore(int answered, int correct, int incorrect, bool aborting) {
  int percentCorrect = Percent(correct, answered);
  const int percentIncorrect = Percent(incorrect, answered);
  // Make the two shares add up to the whole; the extra point goes to the right answers.
  if (percentCorrect + percentIncorrect == kShortOfWhole) ++percentCorrect;

  const Text textCorrect = Number(percentCorrect) + Text("%");
  const Text textIncorrect = Number(percentIncorrect) + Text("%");
  Text percentages = textCorrect;
  percentages.append(std::string(kPercentSpan - textCorrect.size() - textIncorrect.size(), ' '));
  percentages += textIncorrect;

  Text title("Your current score out of ");
  title += Number(answered);
  title += " questions is:";

  Text answers("          Answers:     ");
  answers += CentrePad(Number(correct), ' ', kCountWidth);
  answers += "       ";
  answers += CentrePad(Number(incorrect), ' ', kCountWidth);

  Text percentLine("       Percentage:  ");
  percentLine += CentrePad(percentages, ' ', kPercentWidth);

  ScoreText[kTitleLine] = CentrePad(title, ' ', kTitleWidth);
  ScoreText[kAnswersLine] = answers;
  ScoreText[kPercentLine] = percentLine;
  ScoreText[kPromptLine] =
      CentrePad(Text(aborting ? "Press SPACE to abort test." : "Press SPACE to continue test."), ' ', kTitleWidth);

  MessageBox(0, 0, kBoxAttr, ScoreText, KeySet{' '});
}

}  // namespace lexor
