#include "lexor/test/score.h"

#include <string>

#include "lexor/screen/display.h"
#include "lexor/panel/lesson_state.h"
#include "lexor/screen/text.h"
#include "lexor/screen/toolkit_state.h"
#include "tests/support/screen_test.h"

namespace lexor {

namespace {

using test_support::ScreenTest;

// ScoreText's lines (0-based) that ShowScore builds.
constexpr std::size_t kTitleLine = 0;
constexpr std::size_t kAnswersLine = 3;
constexpr std::size_t kPercentLine = 4;
constexpr std::size_t kPromptLine = 6;

// The score box, centred: rows 8 to 16, columns 14 to 67; its lines from column 16.
constexpr int kBoxTop = 8;
constexpr int kBoxLeft = 14;
constexpr int kLineColumn = 16;

struct ScoreCase {
  const char* name;
  int answered;
  int correct;
  int incorrect;
  std::string answers;      // the answers line
  std::string percentages;  // the percentage line
};

class ScoreBoxTest : public ScreenTest, public ::testing::WithParamInterface<ScoreCase> {
 protected:
  // A key typed once the box is up (keys typed ahead are discarded by the box).
  void TypeLater(const std::string& keys) {
    constexpr pc::Microseconds kMoment = 50 * pc::kMicrosecondsPerMillisecond;
    Machine().TypeAt(Machine().Now() + kMoment, keys);
  }

  // Shows the box; with closeKey 0 the run ends while the box is on the screen.
  void Show(int answered, int correct, int incorrect, bool aborting, std::uint8_t closeKey) {
    if (closeKey != 0) TypeLater(std::string(1, static_cast<char>(closeKey)));
    Machine().Run([&](const std::vector<std::string>&) {
      DetectDisplay();
      SetRetracePort();
      ShowScore(answered, correct, incorrect, aborting);
      return 0;
    });
  }
};

TEST_P(ScoreBoxTest, CountsAndPercentagesOfTheAnsweredQuestions) {
  const ScoreCase& c = GetParam();
  Show(c.answered, c.correct, c.incorrect, false, ' ');
  EXPECT_EQ(ScoreText[kAnswersLine].str(), c.answers);
  EXPECT_EQ(ScoreText[kPercentLine].str(), "       Percentage:  " + c.percentages);
}

INSTANTIATE_TEST_SUITE_P(
    Scores, ScoreBoxTest,
    ::testing::Values(
        ScoreCase{"None", 0, 0, 0, "          Answers:      0          0  ", "   0%          0%   "},
        // 33 and 66 add up to 99: the right answers get the missing point.
        ScoreCase{"OneOfThree", 3, 1, 2, "          Answers:      1          2  ", "   34%        66%   "},
        ScoreCase{"TwoOfThree", 3, 2, 1, "          Answers:      2          1  ", "   67%        33%   "},
        ScoreCase{"OneOfSeven", 7, 1, 6, "          Answers:      1          6  ", "   15%        85%   "},
        ScoreCase{"OneOfFour", 4, 1, 3, "          Answers:      1          3  ", "   25%        75%   "},
        ScoreCase{"AllRight", 12, 12, 0, "          Answers:      12         0  ", "   100%        0%   "}),
    [](const ::testing::TestParamInfo<ScoreCase>& param) { return std::string(param.param.name); });

TEST_F(ScoreBoxTest, AbortingAsksToConfirmTheEnd) {
  Show(0, 0, 0, true, 0);
  ExpectText(kBoxTop, kBoxLeft, "\xC9");
  ExpectText(kBoxTop + 1, kLineColumn, "    Your current score out of 0 questions is:     ");
  ExpectText(kBoxTop + 3, kLineColumn, "                     Correct   Incorrect");
  ExpectText(kBoxTop + 7, kLineColumn, "            Press SPACE to abort test.            ");
  ExpectAttr(kBoxTop + 1, kLineColumn, 0x3F, 50);
}

TEST_F(ScoreBoxTest, AskedForByTheLearnerItOffersToGoOn) {
  Show(3, 1, 2, false, 0);
  ExpectText(kBoxTop + 1, kLineColumn, "    Your current score out of 3 questions is:     ");
  ExpectText(kBoxTop + 7, kLineColumn, "          Press SPACE to continue test.           ");
  EXPECT_EQ(ScoreText[kTitleLine].size(), 50U);
  EXPECT_EQ(ScoreText[kPromptLine].size(), 50U);
}

TEST_F(ScoreBoxTest, EscClosesItAsSpaceDoes) {
  TypeLater("\x1B");
  Machine().Run([](const std::vector<std::string>&) {
    DetectDisplay();
    ShowScore(1, 1, 0, true);
    EXPECT_EQ(LastScan, 1);
    return 0;
  });
  // The screen under the box is back.
  ExpectText(kBoxTop + 1, kLineColumn, std::string(50, ' '));
}

}  // namespace

}  // namespace lexor
