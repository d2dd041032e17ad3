// The progress log's lines and their reading: every record kept as it was
// written, a cut last line and stray lines left out, a large log read whole.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "progress/log_file.h"
#include "progress/run_record.h"
#include "tests/support/screen_test.h"

namespace progress {
namespace {

using namespace std::chrono_literals;

// The log cases put this in front of their records. Without the line end the first record would
// run into the header.
const std::string kHeaderLine = std::string(kHeader) + "\n";

// A run with fixed date, time and direction, so that the expected lines can be written out in
// full. The single digits in 8:05:09 and in the month show that the fields are padded with zeros.
// The program is not set here, and the expected "praxo" relies on the record's default.
RunRecord PraxoRun(std::string unit, int score, std::vector<std::string> missed = {}) {
  RunRecord run;
  run.date = 2024y / 5 / 17;
  run.time = {8, 5, 9};
  run.unit = std::move(unit);
  run.direction = Direction::SpanishToEnglish;
  run.questions = 20;
  run.score = score;
  run.missed = std::move(missed);
  return run;
}

// Compares field by field, so a failure names the field that was lost, and the remaining fields
// are still checked.
void ExpectSame(const RunRecord& a, const RunRecord& b) {
  EXPECT_EQ(a.date, b.date);
  EXPECT_EQ(a.time, b.time);
  EXPECT_EQ(a.program, b.program);
  EXPECT_EQ(a.unit, b.unit);
  EXPECT_EQ(a.direction, b.direction);
  EXPECT_EQ(a.section, b.section);
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.questions, b.questions);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.missed, b.missed);
}

// Each record is formatted, compared with its line and read back. Missed answers are the last
// fields, one each, so a run without any ends at its score with no tab after it. A LEXOR run
// leaves unit and direction empty but keeps their tabs, and its level 2 is written as II. In the
// last check CR and LF turn into one blank each, hence the two blanks before "c".
TEST(ProgressRecord, LinesReadBackAsTheyWereWritten) {
  RunRecord test;
  test.date = 2023y / 12 / 31;
  test.time = {23, 59, 58};
  test.program = Program::Lexor;
  test.section = "words and phrases";
  test.level = 2;
  test.questions = 127;
  test.score = 99;
  const struct {
    RunRecord run;
    std::string line;
  } cases[] = {
      {PraxoRun("7", 18,
                {"\xC2\xBF"
                 "D\xC3\xB3nde est\xC3\xA1?",
                 "la casa"}),
       "2024-05-17\t08:05:09\tpraxo\t7\tSpanish-English\t\t\t20\t18\t\xC2\xBF"
       "D\xC3\xB3nde est\xC3\xA1?\tla casa"},
      {PraxoRun("07", 20), "2024-05-17\t08:05:09\tpraxo\t07\tSpanish-English\t\t\t20\t20"},
      {test, "2023-12-31\t23:59:58\tlexor\t\t\twords and phrases\tII\t127\t99"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(FormatRun(c.run), c.line);
    const auto read = ParseRun(c.line);
    // The check must end the test on failure, as the next line dereferences the result.
    ASSERT_TRUE(read.has_value());
    ExpectSame(*read, c.run);
    ASSERT_TRUE(ParseRun(c.line + "\r").has_value()) << "a line end of CR LF";
  }
  // A text cannot break the format: a tab or line end in it becomes a blank.
  EXPECT_EQ(FormatRun(PraxoRun("3\t4", 19, {"a\tb\r\nc"})),
            "2024-05-17\t08:05:09\tpraxo\t3 4\tSpanish-English\t\t\t20\t19\ta b  c");
}

TEST(ProgressRecord, LinesThatAreNoWholeRecordAreRefused) {
  const std::string good = "2024-05-17\t08:05:09\tpraxo\t7\tEnglish-Spanish\t\t\t20\t18";
  // The whole line has to be accepted first. If it were refused as well, the refusals below would
  // say nothing about the single field that most of them change.
  EXPECT_TRUE(ParseRun(good).has_value());
  // Dates and times have a fixed width, names are compared with their case, and the score must lie
  // between 0 and a number of questions above 0. One of the counts is spelled with a letter O in
  // place of the zero.
  const char* cases[] = {
      "",
      "date\ttime\tprogram\tunit\tdirection\tsection\tlevel\tquestions\tscore\tmissed",
      "2024-05-17\t08:05:09\tpraxo\t7\tEnglish-Spanish\t\t\t20",      // cut before the score
      "2024-02-30\t08:05:09\tpraxo\t7\tEnglish-Spanish\t\t\t20\t18",  // no such day
      "2024-5-17\t08:05:09\tpraxo\t7\tEnglish-Spanish\t\t\t20\t18",
      "2024-05-17\t24:00:00\tpraxo\t7\tEnglish-Spanish\t\t\t20\t18",
      "2024-05-17\t08:05\tpraxo\t7\tEnglish-Spanish\t\t\t20\t18",
      "2024-05-17\t08:05:09\tPRAXO\t7\tEnglish-Spanish\t\t\t20\t18",
      "2024-05-17\t08:05:09\tpraxo\t\tEnglish-Spanish\t\t\t20\t18",  // no unit
      "2024-05-17\t08:05:09\tpraxo\t7\tEnglish\t\t\t20\t18",
      "2024-05-17\t08:05:09\tpraxo\t7\tEnglish-Spanish\t\t\t20\t21",  // more right than asked
      "2024-05-17\t08:05:09\tpraxo\t7\tEnglish-Spanish\t\t\t0\t0",
      "2024-05-17\t08:05:09\tpraxo\t7\tEnglish-Spanish\t\t\t20\t-1",
      "2024-05-17\t08:05:09\tpraxo\t7\tEnglish-Spanish\t\t\t2O\t18",
      "2024-05-17\t08:05:09\tlexor\t\t\twords and phrases\tIII\t20\t18",
  };
  for (const char* line : cases) EXPECT_FALSE(ParseRun(line).has_value()) << line;
}

// A last line without a line end counts as cut, even if it would parse. A line that has its end
// but is no record counts as left out. Headers and blank lines count as neither.
TEST(ProgressLog, ACutLastLineAndStrayLinesAreLeftOut) {
  // The case "cut after a missed answer" takes 6 characters off this line, the tab and "perro".
  // What remains is a well-formed record with one missed answer, which would be a wrong account of
  // the run.
  const std::string run1 = "2024-05-17\t08:05:09\tpraxo\t7\tEnglish-Spanish\t\t\t20\t18\tgato\tperro";
  const std::string run2 = "2024-05-18\t09:00:00\tlexor\t\t\twords and phrases\tI\t10\t7";
  const struct {
    const char* name;
    std::string bytes;
    std::size_t runs;
    std::size_t leftOut;
    bool cut;
  } cases[] = {
      {"whole", kHeaderLine + run1 + "\n" + run2 + "\n", 2, 0, false},
      {"cut inside the last line", kHeaderLine + run1 + "\n" + run2.substr(0, 30), 1, 0, true},
      // A cut at a field's end would read as a record of its own: the missing line end tells.
      {"cut after a missed answer", kHeaderLine + run1 + "\n" + run1.substr(0, run1.size() - 6), 1, 0, true},
      {"a cut line ended by a later run", kHeaderLine + run1.substr(0, 20) + "\n" + run2 + "\n", 1, 1, false},
      {"no header, CR LF, a byte-order mark, blank lines", "\xEF\xBB\xBF" + run1 + "\r\n\r\n" + run2 + "\r\n", 2, 0,
       false},
      {"the header again (two programs made the log at once)", kHeaderLine + kHeaderLine + run1 + "\n", 1, 0, false},
      {"a note typed in by hand", kHeaderLine + "my notes\n" + run1 + "\n", 1, 1, false},
      {"empty", "", 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Log log = ParseLog(c.bytes);
    EXPECT_EQ(log.runs.size(), c.runs);
    EXPECT_EQ(log.linesLeftOut, c.leftOut);
    EXPECT_EQ(log.lastLineCut, c.cut);
    // The first run is run1 with its two missed answers or, where run1 was spoilt, the LEXOR run
    // with none. An empty log has no first run to look at.
    if (!log.runs.empty()) {
      EXPECT_EQ(log.runs[0].missed.size(), log.runs[0].program == Program::Praxo ? 2u : 0u);
    }
  }
}

TEST(ProgressLog, AYearsLogAndMoreIsReadWhole) {
  constexpr int kRuns = 5000;
  std::string bytes = kHeaderLine;
  // Held as a count of days, because a calendar date cannot have days added to it directly.
  std::chrono::sys_days day{2020y / 1 / 1};
  for (int i = 0; i < kRuns; ++i) {
    // The remainder by 21 keeps scores within 0 to 20. A score above the 20 questions would make
    // the line no record, and the count below would fail.
    RunRecord run = PraxoRun(std::to_string(i % 40 + 1), i % 21, {"missed " + std::to_string(i)});
    run.date = std::chrono::year_month_day{day + std::chrono::days{i / 8}};
    bytes += FormatRun(run) + "\n";
  }
  const Log log = ParseLog(bytes);
  // Ends the test if runs are missing, as back() on an empty list is undefined. The last run has i
  // = 4999: unit 4999 % 40 + 1 = 40, score 4999 % 21 = 1, and a date 4999 / 8 = 624 days after the
  // first.
  ASSERT_EQ(log.runs.size(), static_cast<std::size_t>(kRuns));
  EXPECT_EQ(log.linesLeftOut, 0u);
  EXPECT_FALSE(log.lastLineCut);
  EXPECT_EQ(log.runs.back().unit, std::to_string((kRuns - 1) % 40 + 1));
  EXPECT_EQ(log.runs.back().score, (kRuns - 1) % 21);
  EXPECT_EQ(log.runs.back().missed, std::vector<std::string>{"missed " + std::to_string(kRuns - 1)});
  EXPECT_EQ(log.runs.back().date, std::chrono::year_month_day{day + std::chrono::days{(kRuns - 1) / 8}});
}

// Needs a file system that tells upper from lower case. The lower-case file is found while it is
// alone, and once both exist the upper-case one wins. With no file at all the path is empty.
TEST(ProgressLog, TheLogIsFoundWhateverTheCaseOfItsName) {
  test_support::TemporaryDirectory folder;
  EXPECT_EQ(FindFile(folder.Path().string(), kLogName), "");
  folder.Write("progress.tsv", "x");
  EXPECT_EQ(FindFile(folder.Path().string(), kLogName), (folder.Path() / "progress.tsv").string());
  folder.Write("PROGRESS.TSV", "y");
  EXPECT_EQ(FindFile(folder.Path().string(), kLogName), (folder.Path() / "PROGRESS.TSV").string());
}

}  // namespace
}  // namespace progress
