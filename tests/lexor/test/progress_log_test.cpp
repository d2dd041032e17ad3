// The progress log of LEXOR's test: a test answered to its last question
// adds one line, stamped with the machine's clock when it was completed; a
// test left before its end adds nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "lexor/panel/random_numbers.h"
#include "lexor/test/run.h"
#include "pc/keyboard.h"
#include "tests/lexor/test/test_fixture.h"

namespace lexor {

namespace knowledge_test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLog = "PROGRESS.TSV";
constexpr const char* kHeader = "date\ttime\tprogram\tunit\tdirection\tsection\tlevel\tquestions\tscore\tmissed\n";
constexpr int kStartSecond = 20 * 3600;  // 20:00:00

class TestProgress : public KnowledgeTestScreen {
 protected:
  void SetUp() override {
    MakeStore(12, 4);
    Machine().SetStartDate(std::chrono::sys_days{2023y / 12 / 31});
    Machine().SetStartTimeOfDay(kStartSecond);
  }
  int Run() {
    return RunOnScreen([] {
      SeedRandom(7);
      RunTest();
    });
  }
  // The right answers of a test in which every question is answered at place 1.
  int RightAtPlaceOne() {
    int right = 0;
    for (int q = 1; q <= QuestionCount; ++q) right += Numbered(q).correctChoice == 1 ? 1 : 0;
    return right;
  }
  // The seconds since midnight of a stamp "HH:MM:SS".
  static int SecondOf(const std::string& stamp) {
    return std::stoi(stamp.substr(0, 2)) * 3600 + std::stoi(stamp.substr(3, 2)) * 60 + std::stoi(stamp.substr(6, 2));
  }
};

TEST_F(TestProgress, ATestAnsweredToTheEndAddsOneLine) {
  const struct {
    int level;
    int questions;
    const char* levelName;
  } cases[] = {{1, 5, "I"}, {2, 3, "II"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levelName);
    std::filesystem::remove(Files().Path() / kLog);
    TestLevel = c.level;
    QuestionCount = c.questions;
    for (int q = 1; q < c.questions; ++q) Answer();
    const pc::Microseconds lastAnswer = ScriptTime();
    Answer();
    const pc::Microseconds boxClosed = ScriptTime();
    Type(" ");             // closes the completion box
    Press(pc::scan::Esc);  // the score box ...
    Press(pc::scan::Esc);  // ... and back to the test
    Press(pc::scan::Esc);  // the score box again,
    Type(" ");             // and the test ends
    EXPECT_EQ(Run(), 0);
    const std::string log = Files().Read(kLog);
    const std::string fields = std::string("\tlexor\t\t\twords and phrases\t") + c.levelName + "\t" +
                               std::to_string(c.questions) + "\t" + std::to_string(RightAtPlaceOne()) + "\n";
    ASSERT_EQ(log.size(), std::string(kHeader).size() + 19 + fields.size()) << log;
    EXPECT_EQ(log.substr(0, std::string(kHeader).size() + 11), std::string(kHeader) + "2023-12-31\t");
    EXPECT_EQ(log.substr(log.size() - fields.size()), fields);
    // Stamped once the last answer had been marked (its pause is two
    // seconds), before the completion box closed.
    const int second = SecondOf(log.substr(std::string(kHeader).size() + 11, 8));
    EXPECT_GE(second, kStartSecond + static_cast<int>(lastAnswer / pc::kMicrosecondsPerSecond) + 1);
    EXPECT_LE(second, kStartSecond + static_cast<int>(boxClosed / pc::kMicrosecondsPerSecond));
  }
}

TEST_F(TestProgress, ATestLeftBeforeItsEndAddsNothing) {
  QuestionCount = 5;
  Answer();
  Answer();
  Press(pc::scan::Esc);
  Type(" ");
  EXPECT_EQ(Run(), 0);
  EXPECT_FALSE(Files().Exists(kLog));
}

}  // namespace
}  // namespace knowledge_test

}  // namespace lexor
