// What the view works out from the log: the lines of the table, the
// spacing rule of "Practise next" and the answers missed most.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "progress/plain_text.h"
#include "progress/summary.h"
#include "progress/text_view.h"

namespace progress {
namespace {

using namespace std::chrono_literals;

// A fixed day in place of the clock, so that ages in days and the limits tested on them stay the
// same whenever the tests run.
const std::chrono::sys_days kToday{2024y / 6 / 30};

// The title lookup for tests that do not look at titles.
std::string NoTitle(const std::string&) { return ""; }

// A PRAXO run `daysAgo` before today.
RunRecord PraxoRun(const std::string& unit, int daysAgo, int score, Direction direction = Direction::EnglishToSpanish,
                   std::vector<std::string> missed = {}, int questions = 20) {
  RunRecord run;
  // The subtraction is done on a count of days and then turned back into a date, so it crosses
  // month ends correctly: 31 days before 30 June is 30 May.
  run.date = std::chrono::year_month_day{kToday - std::chrono::days{daysAgo}};
  run.time = {10, 0, 0};
  run.unit = unit;
  run.direction = direction;
  run.questions = questions;
  run.score = score;
  run.missed = std::move(missed);
  return run;
}

// Runs of one unit: their scores, the last of them `daysAgo` before today.
std::vector<RunRecord> Runs(const std::vector<int>& scores, int daysAgo, int questions = 20) {
  std::vector<RunRecord> runs;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    // The scores go from oldest to latest, one run a day. For scores {16, 17} and daysAgo 2 the
    // ages are 2 + 2 - 1 - 0 = 3 and then 2, so the last score has the age that was asked for.
    const int age = daysAgo + static_cast<int>(scores.size() - 1 - i);
    runs.push_back(PraxoRun("5", age, scores[i], Direction::EnglishToSpanish, {}, questions));
  }
  return runs;
}

// A low last score makes the unit due the same day. After good runs the rest is 1, 3, 7 or 14 days
// for one to four in a row, and 30 days for six; most limits are tried on the day before and on
// the day itself. Scores are measured against 15 of 20 as a fraction: 9 of 12 is exactly that, 8
// of 12 would be about 13.3. The row is counted back from the latest run, so {20, 20, 3, 19} has
// one.
TEST(ProgressSpacing, AUnitIsDueAfterALowScoreOrItsDaysOfRest) {
  const struct {
    const char* name;
    std::vector<int> scores;
    int daysAgo;
    int questions;
    bool due;
    int goodInARow;
    const char* reason;
  } cases[] = {
      {"a low last score, today", {14}, 0, 20, true, 0, "last score 14, below 15"},
      {"a low score after good ones", {18, 19, 10}, 3, 20, true, 0, "last score 10, below 15"},
      {"one good run, today", {15}, 0, 20, false, 1, nullptr},
      {"one good run, yesterday", {15}, 1, 20, true, 1, "1 good run, due after 1 day"},
      {"two good runs, two days ago", {16, 17}, 2, 20, false, 2, nullptr},
      {"two good runs, three days ago", {16, 17}, 3, 20, true, 2, "2 good runs in a row, due after 3 days"},
      {"three good runs, six days ago", {16, 17, 20}, 6, 20, false, 3, nullptr},
      {"three good runs, seven days ago", {16, 17, 20}, 7, 20, true, 3, nullptr},
      {"four good runs, thirteen days ago", {15, 15, 15, 15}, 13, 20, false, 4, nullptr},
      {"four good runs, fourteen days ago", {15, 15, 15, 15}, 14, 20, true, 4, nullptr},
      {"six good runs, 29 days ago", {20, 20, 20, 20, 20, 20}, 29, 20, false, 6, nullptr},
      {"six good runs, 30 days ago",
       {20, 20, 20, 20, 20, 20},
       30,
       20,
       true,
       6,
       "6 good runs in a row, due after 30 days"},
      {"a low score breaks the row", {20, 20, 3, 19}, 2, 20, true, 1, nullptr},
      {"a unit of 12 items: 9 right is 15 of 20", {9}, 1, 12, true, 1, nullptr},
      {"a unit of 12 items: 8 right is below", {8}, 0, 12, true, 0, "last score 8/12, below 15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Summary summary = Summarise(Runs(c.scores, c.daysAgo, c.questions), kToday, NoTitle);
    // Ends the test on failure, as the line below takes the first unit.
    ASSERT_EQ(summary.units.size(), 1u);
    const ProgressLine& line = summary.units[0];
    EXPECT_EQ(line.due, c.due);
    EXPECT_EQ(line.goodInARow, c.goodInARow);
    // With a single unit the two results exclude each other: it is either in the list to practise
    // or it supplies the next due date.
    EXPECT_EQ(summary.practiseNext.size(), c.due ? 1u : 0u);
    EXPECT_EQ(summary.nextDue.has_value(), !c.due);
    // A null reason leaves the wording unchecked, as for units that are not due.
    if (c.reason != nullptr) {
      EXPECT_EQ(DueReason(line), c.reason);
    }
  }
}

// Only the time since the last run decides the order: unit 12 with a good 19 comes before unit 7
// with a 5, as it has rested 40 days against 2. Unit 9 had a good run today and is left out.
TEST(ProgressSpacing, TheLongestUnpractisedComesFirst) {
  const std::vector<RunRecord> runs = {
      PraxoRun("3", 10, 12), PraxoRun("12", 40, 19),
      PraxoRun("7", 2, 5),   PraxoRun("3", 20, 20, Direction::SpanishToEnglish),
      PraxoRun("9", 0, 16),
  };
  const Summary summary = Summarise(runs, kToday, NoTitle);
  std::vector<std::string> order;
  // The list holds positions in summary.units, not lines of its own, so each entry has to be
  // looked up there.
  for (const std::size_t index : summary.practiseNext) {
    order.push_back(summary.units[index].unit + std::string(DirectionName(summary.units[index].direction)));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"12English-Spanish", "3Spanish-English", "3English-Spanish",
                                             "7English-Spanish"}));
  std::vector<std::string> table;
  for (const ProgressLine& line : summary.units) table.push_back(line.unit);
  // Compared as texts, "12" would stand before "3".
  EXPECT_EQ(table, (std::vector<std::string>{"3", "3", "7", "9", "12"})) << "units by number, directions apart";
  EXPECT_EQ(summary.units[0].direction, Direction::EnglishToSpanish);
}

// Each direction of a unit has a line of its own. The run from Spanish is the latest, yet the line
// looked at keeps 3 runs and 2 days since the last.
TEST(ProgressSummary, EachLineHasItsRunsLastBestAndDays) {
  std::vector<RunRecord> runs = {PraxoRun("4", 9, 11), PraxoRun("4", 5, 18), PraxoRun("4", 2, 16),
                                 PraxoRun("4", 1, 18, Direction::SpanishToEnglish)};
  RunRecord test;
  test.program = Program::Lexor;
  test.date = std::chrono::year_month_day{kToday};
  test.level = 2;
  test.questions = 30;
  test.score = 21;
  runs.push_back(test);
  const Summary summary = Summarise(runs, kToday, [](const std::string& unit) { return "Title of " + unit; });
  ASSERT_EQ(summary.units.size(), 2u);
  const ProgressLine& line = summary.units[0];
  EXPECT_EQ(line.title, "Title of 4");
  EXPECT_EQ(line.runs, 3);
  // The extra parentheses keep the preprocessor from taking the comma inside the braces as the end
  // of a macro argument.
  EXPECT_EQ(line.last, (Score{16, 20}));
  EXPECT_EQ(line.best, (Score{18, 20}));
  EXPECT_EQ(line.daysSince, 2);
  EXPECT_EQ(line.scores, (std::vector<Score>{{11, 20}, {18, 20}, {16, 20}}));
  ASSERT_EQ(summary.tests.size(), 1u);
  EXPECT_EQ(summary.tests[0].level, 2);
  EXPECT_EQ(summary.tests[0].last, (Score{21, 30}));
  // The total takes in both directions and the test: 3 + 1 + 1 = 5.
  EXPECT_EQ(summary.runs, 5);
}

// "old" would lead with 4 misses, but its run is 31 days back and outside the window, while the
// one of 29 days counts. Seven different answers remain: "gato" three times, "perro" twice and
// five once. Of those five, "the cat" is the oldest, so it is the one dropped when the list is cut
// to its length.
TEST(ProgressSummary, TheAnswersMissedMostInTheLastThirtyDays) {
  const std::vector<RunRecord> runs = {
      PraxoRun("2", 31, 15, Direction::EnglishToSpanish, {"old", "old", "old", "old"}),  // too long ago
      PraxoRun("12", 29, 15, Direction::EnglishToSpanish, {"gato", "perro"}),
      PraxoRun("2", 10, 15, Direction::SpanishToEnglish, {"the cat", "gato"}),
      PraxoRun("2", 3, 15, Direction::EnglishToSpanish, {"gato", "casa", "mesa", "silla", "libro"}),
      PraxoRun("3", 1, 15, Direction::EnglishToSpanish, {"perro"}),
  };
  const Summary summary = Summarise(runs, kToday, NoTitle);
  ASSERT_EQ(summary.missedMost.size(), kMissedShown);
  EXPECT_EQ(summary.missedMost[0].text, "gato");
  EXPECT_EQ(summary.missedMost[0].times, 3);
  // A unit is named once however many of its runs missed the answer, and the units go by number,
  // not by date: unit 2 missed "gato" twice.
  EXPECT_EQ(summary.missedMost[0].units, (std::vector<std::string>{"2", "12"}));
  EXPECT_EQ(summary.missedMost[1].text, "perro");
  EXPECT_EQ(summary.missedMost[1].units, (std::vector<std::string>{"3", "12"}));
  // Then those missed once, the latest first.
  EXPECT_EQ(summary.missedMost[2].times, 1);
  EXPECT_EQ(summary.missedMost[2].units, std::vector<std::string>{"2"});
  for (const MissedAnswer& missed : summary.missedMost) {
    EXPECT_NE(missed.text, "old");
    EXPECT_NE(missed.text, "the cat") << "missed once, longer ago than the other four";
  }
}

TEST(ProgressChart, OneCharacterARunItsHeightTheScore) {
  // The height follows the fraction, not the bare score: 9 of 12 equals 15 of 20 and gets the same
  // character.
  const std::vector<Score> scores = {{0, 20}, {5, 20}, {10, 20}, {15, 20}, {20, 20}, {9, 12}};
  EXPECT_EQ(ScoreChart(scores, 8, false), "▁▃▅▇█▇");
  EXPECT_EQ(ScoreChart(scores, 8, true), "_:=*#*");
  // With room for three characters the oldest runs are dropped, and the order of the rest is kept.
  EXPECT_EQ(ScoreChart(scores, 3, true), "*#*") << "the last runs";
}

// A control character becomes one question mark, also when it takes two bytes in UTF-8, as
// \xC2\x9B does. A stray byte that is no valid UTF-8 gets one too. Only the escape character
// itself is replaced: the "[31m" after it stays as plain text. The ASCII form also drops accents
// and turns the opening exclamation mark into a plain one.
TEST(ProgressText, TextsFromTheLogCannotDriveTheTerminal) {
  const struct {
    const char* text;
    const char* printable;
    const char* ascii;
  } cases[] = {
      {"\xC2\xBF"
       "D\xC3\xB3nde est\xC3\xA1?",
       "\xC2\xBF"
       "D\xC3\xB3nde est\xC3\xA1?",
       "?Donde esta?"},
      {"red \x1B[31m\x07", "red ?[31m?", "red ?[31m?"},
      {"C1 \xC2\x9B"
       "2J, DEL \x7F",
       "C1 ?2J, DEL ?", "C1 ?2J, DEL ?"},
      {"\xC2\xA1Hola!", "\xC2\xA1Hola!", "!Hola!"},
      {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5", "? 5"},
      {"cut \xC3 short \x9B", "cut ? short ?", "cut ? short ?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrintableOf(c.text), c.printable) << c.text;
    EXPECT_EQ(AsciiOf(c.text), c.ascii) << c.text;
  }
  // The same rule tried on the whole view, with escape codes in a missed answer and in the unit's
  // title, the two texts that come from outside.
  RunRecord run = PraxoRun("5", 0, 10, Direction::EnglishToSpanish, {"\x1B]0;title\x07"});
  const Summary summary = Summarise({run}, kToday, [](const std::string&) { return "\x1B[2J"; });
  const std::string view = RenderView(summary, {}, "/log", {});
  EXPECT_EQ(view.find('\x1B'), std::string::npos) << view;
  // The text must still be there in its printable form. Leaving the answer out would pass the
  // search above as well.
  EXPECT_NE(view.find("?]0;title?"), std::string::npos) << view;
}

}  // namespace
}  // namespace progress
