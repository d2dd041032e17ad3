#include "lexor/test/question_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace lexor {

namespace {

struct LineCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

std::string Repeat(char ch, std::size_t n) { return std::string(n, ch); }

const std::string kWord20 = Repeat('a', 20);
const std::string kFortyThree = Repeat('b', 21) + " " + Repeat('c', 21);

class QuestionLinesTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(QuestionLinesTest, BreaksAsTheQuestionAreaShowsIt) {
  const LineCase& c = GetParam();
  const std::vector<std::string_view> lines = QuestionLines(c.text);
  const std::vector<std::string> got(lines.begin(), lines.end());
  EXPECT_EQ(got, c.lines) << "text: [" << c.text << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuestionLinesTest,
    ::testing::Values(LineCase{"Empty", "", {}}, LineCase{"Short", "What is a house?", {"What is a house?"}},
                      // Exactly 43 characters take one line.
                      LineCase{"FortyThree", kFortyThree, {kFortyThree}},
                      // 44 characters whose 44th is not a space break at the last space before it.
                      LineCase{
                          "FortyFourBreaksAtLastSpace", kFortyThree + "d", {Repeat('b', 21), Repeat('c', 21) + "d"}},
                      // A space as the 44th character: the first 43 stay together, the space is dropped.
                      LineCase{"SpaceAfterFortyThree", kFortyThree + " end", {kFortyThree, "end"}},
                      // No space in the first 43 characters: cut at 43.
                      LineCase{"NoSpaceCutAtFortyThree", Repeat('x', 50), {Repeat('x', 43), Repeat('x', 7)}},
                      // At most three lines are shown.
                      LineCase{"AtMostThreeLines",
                               kWord20 + " " + kWord20 + " " + kWord20 + " " + kWord20 + " " + kWord20 + " " + kWord20 +
                                   " " + kWord20,
                               {kWord20 + " " + kWord20, kWord20 + " " + kWord20, kWord20 + " " + kWord20}}),
    [](const ::testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });

}  // namespace

}  // namespace lexor
