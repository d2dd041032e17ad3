// The progress log of finished practice runs: the line a run adds (stamped
// with the machine's clock), nothing for a run left with esc, and a log that
// cannot be written never in the way of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pc/clock.h"
#include "praxo/state.h"
#include "tests/praxo/praxo_test.h"
#include "tests/praxo/screens.h"
#include "tests/support/write_limit.h"

namespace {

using namespace praxo_test;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kLog = "PROGRESS.TSV";
// The columns of every line, parted by tabs. Practice runs leave section and level empty, and each
// missed answer takes a field of its own, so a line may run on past the last heading.
constexpr const char* kHeader = "date\ttime\tprogram\tunit\tdirection\tsection\tlevel\tquestions\tscore\tmissed\n";
constexpr double kStartTime = 9 * 3600 + 30 * 60;  // 09:30:00
// Callers append the score with a blank on either side, so " 9 " leaves two blanks before the
// digit.
const std::string kScoreRow = "               Hay una serenata si hay 15+ correcto.  Su marca es ";

// Practice runs with a fixed clock, so that the stamp of a log line can be predicted. The clock
// belongs to the machine, and Restart makes a new one, so tests call Again instead, which sets
// date and time once more.
class PraxoProgress : public PraxoTest {
 protected:
  void SetUp() override {
    Files().Write("set1.lst", SetListBytes(20));
    SetClock();
  }
  void SetClock() {
    Machine().SetStartDate(std::chrono::sys_days{2024y / 3 / 9});
    Machine().SetStartTimeOfDay(kStartTime);
  }
  void Again() {
    Restart();
    SetClock();
  }
  // The machine's time of day now, as the log writes it: the run's line is
  // written after its last answer, and nothing after it waits on the clock.
  std::string TimeNow() {
    // Now() counts microseconds from the start of the machine. At 5,000,000 the sum is 34200 + 5 =
    // 34205 seconds, which prints as 09:30:05; the cast drops any fraction.
    const int seconds = static_cast<int>(kStartTime + static_cast<double>(Machine().Now()) / 1e6);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
  }
  // Answers the items, the first `right` of them right (the others "wrong",
  // then Enter past the answer shown), and passes the score prompt.
  void Answer(const std::vector<UnitItem>& items, std::size_t right, bool reverse, bool passScore = true) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i < right) {
        Line(reverse ? items[i].english : items[i].spanish);
      } else {
        Line("wrong");
        Line("");
      }
    }
    // Without this Enter the script ends on whatever follows the last item, so a test can read the
    // score or the error there.
    if (passScore) Line("");
  }
};

// Missed answers are logged in the language that was asked for: Spanish in a forward run, English
// in a reversed one. The unit appears as typed, so 07 keeps its zero, and a run without misses
// ends its line at the score with no trailing tab.
TEST_F(PraxoProgress, AFinishedRunAddsItsLineInEitherDirection) {
  const std::vector<UnitItem> items = {{"Good day",
                                        "Buenos d\xA1"
                                        "as"},
                                       {"Where?",
                                        "\xA8"
                                        "D\xA2nde?"},
                                       {"cat", "gato"},
                                       {"the dog", "el perro"}};
  const struct {
    const char* name;
    std::string unit;
    bool reverse;
    std::size_t right;
    std::string fields;  // after the date and time
  } cases[] = {
      {"English to Spanish, two missed", "7", false, 2, "praxo\t7\tEnglish-Spanish\t\t\t4\t2\tgato\tel perro"},
      {"Spanish to English, one missed", "07", true, 3, "praxo\t07\tSpanish-English\t\t\t4\t3\tthe dog"},
      {"all right", "12", false, 4, "praxo\t12\tEnglish-Spanish\t\t\t4\t4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Files().Write("UNIT" + c.unit + ".DAT", UnitFileBytes(items));
    // Runs add to an existing log, so a line from the case before would break the comparison with
    // one header and one line.
    fs::remove(Files().Path() / kLog);
    Again();
    StartUnit(c.unit, c.reverse);
    Answer(items, c.right, c.reverse);
    const pc::RunResult result = RunPraxo();
    ExpectRow(20, kMenuPrompt, "the run ended as ever");
    EXPECT_EQ(Files().Read(kLog), std::string(kHeader) + "2024-03-09\t" + TimeNow() + "\t" + c.fields + "\n");
    EXPECT_TRUE(result.notices.empty());
  }
  {
    SCOPED_TRACE("the missed answers in UTF-8, one field each");
    Files().Write("UNIT3.DAT", UnitFileBytes(items));
    fs::remove(Files().Path() / kLog);
    Again();
    StartUnit("3");
    Answer(items, 0, false);
    RunPraxo();
    // The unit file is CP437 and the log UTF-8: \xA1 becomes \xC3\xAD, \xA8 becomes \xC2\xBF and
    // \xA2 becomes \xC3\xB3.
    EXPECT_EQ(Files().Read(kLog), std::string(kHeader) + "2024-03-09\t" + TimeNow() +
                                      "\tpraxo\t3\tEnglish-Spanish\t\t\t4\t0\tBuenos d\xC3\xAD"
                                      "as\t\xC2\xBF"
                                      "D\xC3\xB3nde?\tgato\tel perro\n");
  }
}

TEST_F(PraxoProgress, EachRunAddsALineAndTheStoryUnitsToo) {
  const auto items = NumberedItems(20);
  Files().Write("UNIT5.DAT", UnitFileBytes(items));
  Files().Write("UNIT20.DAT", UnitFileBytes(items));
  StartUnit("5");
  Answer(items, 20, false);
  Line("s");              // no music
  StartUnit("20", true);  // from the menu again, in the same program
  Answer(items, 14, true);
  RunPraxo();
  const std::string log = Files().Read(kLog);
  // Three line ends are one header and two runs, so the header is not repeated. The lines are then
  // searched for from the program column on, which leaves out their time stamps.
  ASSERT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
  EXPECT_NE(log.find("\tpraxo\t5\tEnglish-Spanish\t\t\t20\t20\n"), std::string::npos) << log;
  EXPECT_NE(log.find("\tpraxo\t20\tSpanish-English\t\t\t20\t14\tenglish 15\tenglish 16\tenglish 17\tenglish 18"
                     "\tenglish 19\tenglish 20\n"),
            std::string::npos)
      << log;
}

TEST_F(PraxoProgress, ARunLeftWithEscOrNotScoredAddsNothing) {
  const auto items = NumberedItems(20);
  Files().Write("UNIT5.DAT", UnitFileBytes(items));
  {
    SCOPED_TRACE("esc at the twelfth item");
    StartUnit("5");
    // All eleven answers are right, so the missing line is due to esc and not to a poor score.
    for (int i = 0; i < 11; ++i) Line(items[i].spanish);
    Line("esc");
    RunPraxo();
    ExpectRow(20, kMenuPrompt);
    EXPECT_FALSE(Files().Exists(kLog));
  }
  {
    SCOPED_TRACE("the rewrite fails: no score shown, no line");
    // The esc run left the unit in its first order, so it can be used again. Only write permission
    // goes: the unit still opens and is asked to the end before the rewrite fails.
    fs::permissions(Files().Path() / "UNIT5.DAT",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    Again();
    StartUnit("5");
    Answer(items, 3, false, false);
    RunPraxo();
    ExpectRow(10, std::string(26, ' ') + kNotAccepted);
    EXPECT_FALSE(Files().Exists(kLog));
  }
}

TEST_F(PraxoProgress, ALogThatCannotBeWrittenNeverStopsTheRun) {
  const auto items = NumberedItems(20);
  const std::string existing = std::string(kHeader) + std::string(400, 'x') + "\n";
  const struct {
    const char* name;
    bool readOnlyLog;
    bool readOnlyFolder;
    std::size_t diskSpace;  // bytes a file may take; 0 for no limit
    const char* reason;
  } cases[] = {
      {"a read-only log", true, false, 0, "the course folder or the log is read-only"},
      {"a read-only folder", false, true, 0, "the course folder or the log is read-only"},
      {"a full disk", false, false, existing.size() + 8, "the disk is full or cannot be written"},
  };
  const fs::path log = Files().Path() / kLog;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(log);
    // An existing log could still be written to in a read-only folder. Here it has to be missing,
    // so that the run must create it and fails.
    if (!c.readOnlyFolder) Files().Write(kLog, existing);
    if (c.readOnlyLog) fs::permissions(log, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Unit 20 is not rewritten, so that a read-only folder lets the run end.
    Files().Write("UNIT20.DAT", UnitFileBytes(items));
    // Kept so that the folder can be given back its permissions after the run; the next case has
    // to remove and write files in it.
    const fs::perms folder = fs::status(Files().Path()).permissions();
    if (c.readOnlyFolder) {
      fs::permissions(Files().Path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
    }
    Again();
    // Two runs in one program: one notice.
    StartUnit("20");
    // Scores of 14 and 0 both stay below 15, so no music prompt comes between a run and the menu.
    Answer(items, 14, false);
    StartUnit("20", true);
    Answer(items, 0, true);
    pc::RunResult result;
    {
      std::optional<test_support::WriteLimit> full;
      if (c.diskSpace > 0) full.emplace(c.diskSpace);
      result = RunPraxo();
    }
    // Restored before the checks, because a failing ASSERT leaves the test at once and would
    // otherwise leave the folder read-only.
    fs::permissions(Files().Path(), folder);
    ExpectRow(20, kMenuPrompt, "both runs ended as ever");
    EXPECT_EQ(result.exitCode, pc::headless::HeadlessMachine::kScriptEnded);
    ASSERT_EQ(result.notices.size(), 1u);
    EXPECT_EQ(result.notices[0], std::string("a finished run could not be added to your progress log, PROGRESS.TSV in "
                                             "the course folder: ") +
                                     c.reason + ".");
    if (c.readOnlyFolder) {
      // Depending on the case, either no log was created or the old one has kept every byte, with
      // no part of a line added.
      EXPECT_FALSE(fs::exists(log));
    } else {
      EXPECT_EQ(Files().Read(kLog), existing);
    }
    if (c.readOnlyLog) fs::permissions(log, fs::perms::owner_write, fs::perm_options::add);
  }
}

TEST_F(PraxoProgress, TheScoreIsShownWhenTheLogCannotBeWritten) {
  const auto items = NumberedItems(20);
  Files().Write("UNIT20.DAT", UnitFileBytes(items));
  Files().Write(kLog, kHeader);
  fs::permissions(Files().Path() / kLog, fs::perms::owner_read);
  StartUnit("20");
  // The script stops at the score screen, which must appear although the line could not be added.
  Answer(items, 9, false, false);
  RunPraxo();
  fs::permissions(Files().Path() / kLog, fs::perms::owner_read | fs::perms::owner_write);
  ExpectRow(10, kScoreRow + " 9 ");
}

}  // namespace
