// The checker's own line breaking of question texts, on the cases the lesson
// test's window is laid out for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/question_lines.h"

namespace data_test {
namespace {

using Lines = std::vector<std::string>;

// The cases lie around the limit: 43 characters still fit, and with more the 44th decides where
// the break falls.
TEST(QuestionLines, BreakAtBlanksIntoLinesOf43) {
  const std::string a43(43, 'a');
  const std::string b10(10, 'b');
  const struct {
    const char* name;
    std::string text;
    Lines lines;
  } cases[] = {
      {"empty", "", {}},
      {"43 characters take one line", a43, {a43}},
      {"a 44th character that is not a blank breaks at the last blank",
       std::string(40, 'a') + " bbb", {std::string(40, 'a'), "bbb"}},
      {"a blank as 44th character breaks after 43, the blank dropped", a43 + " " + b10, {a43, b10}},
      {"a blank as 43rd character ends the line before it", std::string(42, 'a') + " " + b10,
       {std::string(42, 'a'), b10}},
      {"three lines", a43 + " " + a43 + " " + b10, {a43, a43, b10}},
  };
  for (const auto& c : cases) {
    // Wrapping the lines in an optional makes the empty text expect a present but empty list,
    // which is not the same as nullopt.
    EXPECT_EQ(QuestionLines(c.text), std::optional<Lines>(c.lines)) << c.name;
  }
}

TEST(QuestionLines, NothingWhenALineHasNoBlankToBreakAt) {
  EXPECT_EQ(QuestionLines(std::string(44, 'a')), std::nullopt);
  // The first line could break after "short", but the 44 letters left cannot, so the whole result
  // is nothing and the line already found is given up.
  EXPECT_EQ(QuestionLines("short " + std::string(44, 'a')), std::nullopt);
}

}  // namespace
}  // namespace data_test
