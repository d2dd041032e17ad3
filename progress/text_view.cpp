/*
 * Lays the summary out as lines of text for a terminal. RenderView makes one Writer and hands it
 * to the section functions in turn; they pad their cells to shared widths and pass whole lines to
 * it. Writer cleans or converts each line at that one point, so sections may pass titles and
 * answers as they come. Characters that have no ASCII form, such as the arrow and the chart
 * blocks, are chosen beforehand by asking Ascii(). The chart, score and reason functions also
 * stand alone for other callers.
 */
#include "progress/text_view.h"

#include "progress/plain_text.h"

namespace progress {
namespace {

// Column widths of the unit table; a line fits in 79 columns.
constexpr std::size_t kUnitWidth = 4;
// The unit table with its gaps adds up to exactly 79 columns: 69 up to the end of Days, two blanks
// and a chart of eight. Widening one column means narrowing another. PadLeft does not cut, so a
// longer number pushes the rest of its line to the right.
constexpr std::size_t kTitleWidth = 22;
constexpr std::size_t kDirectionWidth = 5;
constexpr std::size_t kRunsWidth = 4;
constexpr std::size_t kScoreWidth = 5;
constexpr std::size_t kTestScoreWidth = 7;
constexpr std::size_t kDateWidth = 10;
constexpr std::size_t kDaysWidth = 4;
constexpr std::size_t kChartRuns = 8;
constexpr std::size_t kLevelWidth = 5;
constexpr std::size_t kTimesWidth = 5;
constexpr std::size_t kUnitsWidth = 8;

// Both sets hold eight signs from low to high, because ScoreChart uses one index for either. The
// blocks take several bytes each, so they are separate strings; the ASCII signs are single bytes
// of one text.
constexpr std::string_view kBlocks[] = {"▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};
constexpr std::string_view kAsciiBlocks = "_.:-=+*#";
constexpr double kFullScore = 20;

std::string Number(int value) { return std::to_string(value); }

class Writer {
 public:
  explicit Writer(const ViewText& style) : style_(style) {}

  // A line of the view: its text in ASCII where that is asked for, and
  // never a control character.
  void Line(const std::string& text = "") {
    // The line end is added after the conversion, which would turn it into a question mark. For
    // the same reason a line end inside the text cannot start a new line.
    text_ += style_.ascii ? AsciiOf(text) : PrintableOf(text);
    text_ += '\n';
  }
  bool Ascii() const { return style_.ascii; }
  std::string Text() const { return text_; }

 private:
  ViewText style_;
  std::string text_;
};

// Either form takes five columns, the width of the direction column, so PractiseNext can use it
// without padding. Any direction but SpanishToEnglish reads as English to Spanish.
std::string DirectionShort(Direction direction, bool ascii) {
  const char* arrow = ascii ? ">" : "→";
  return direction == Direction::SpanishToEnglish ? std::string("es") + arrow + "en" : std::string("en") + arrow + "es";
}

std::string TestScore(const Score& score) { return Number(score.score) + "/" + Number(score.questions); }

void UnitTable(Writer& out, const Summary& summary) {
  out.Line("PRAXO units (scores out of 20)");
  // The header repeats the widths and gaps of the rows below; change them together.
  out.Line(PadRight("Unit", kUnitWidth) + "  " + PadRight("Title", kTitleWidth) + "  " +
           PadRight("Dir", kDirectionWidth) + " " + PadLeft("Runs", kRunsWidth) + " " + PadLeft("Last", kScoreWidth) +
           " " + PadLeft("Best", kScoreWidth) + "  " + PadRight("Last run", kDateWidth) + " " +
           PadLeft("Days", kDaysWidth) + "  Scores");
  for (const ProgressLine& line : summary.units) {
    // A long title keeps 19 characters before "..." or 21 before the single ellipsis character,
    // and fills 22 columns both ways. The date needs no padding, as a four-digit year makes it ten
    // columns wide.
    out.Line(PadLeft(line.unit, kUnitWidth) + "  " + PadRight(line.title, kTitleWidth, out.Ascii() ? "..." : "…") +
             "  " + PadRight(DirectionShort(line.direction, out.Ascii()), kDirectionWidth) + " " +
             PadLeft(Number(line.runs), kRunsWidth) + " " + PadLeft(UnitScore(line.last), kScoreWidth) + " " +
             PadLeft(UnitScore(line.best), kScoreWidth) + "  " + DateText(line.lastDate) + " " +
             PadLeft(Number(line.daysSince), kDaysWidth) + "  " + ScoreChart(line.scores, kChartRuns, out.Ascii()));
  }
}

void TestTable(Writer& out, const Summary& summary) {
  out.Line("LEXOR test (words and phrases)");
  out.Line(PadRight("Level", kLevelWidth) + " " + PadLeft("Runs", kRunsWidth) + " " + PadLeft("Last", kTestScoreWidth) +
           " " + PadLeft("Best", kTestScoreWidth) + "  " + PadRight("Last run", kDateWidth) + " " +
           PadLeft("Days", kDaysWidth) + "  Scores");
  for (const ProgressLine& line : summary.tests) {
    // Tests show right answers and questions together, such as 45/60, since their score column is
    // not out of 20.
    out.Line(PadRight(LevelName(line.level), kLevelWidth) + " " + PadLeft(Number(line.runs), kRunsWidth) + " " +
             PadLeft(TestScore(line.last), kTestScoreWidth) + " " + PadLeft(TestScore(line.best), kTestScoreWidth) +
             "  " + DateText(line.lastDate) + " " + PadLeft(Number(line.daysSince), kDaysWidth) + "  " +
             ScoreChart(line.scores, kChartRuns, out.Ascii()));
  }
}

void PractiseNext(Writer& out, const Summary& summary) {
  out.Line("Practise next (the oldest first; a good run scores 15 or more)");
  if (summary.units.empty()) {
    out.Line("  No unit practised yet.");
    return;
  }
  if (summary.practiseNext.empty()) {
    // Reading nextDue without a test relies on Summarise, which sets it whenever there are units
    // but none is due. A summary built another way must keep that rule.
    const ProgressLine& soonest = summary.units[*summary.nextDue];
    out.Line("  Nothing is due today. Next: unit " + soonest.unit + " " +
             DirectionShort(soonest.direction, out.Ascii()) + " on " + DateText(soonest.dueDate) + ".");
    return;
  }
  out.Line("  " + PadRight("Unit", kUnitWidth) + "  " + PadRight("Dir", kDirectionWidth) + "  " +
           PadRight("Title", kTitleWidth) + "  Why");
  // Each index is a position in summary.units, already ordered by the oldest last run.
  for (const std::size_t index : summary.practiseNext) {
    const ProgressLine& line = summary.units[index];
    out.Line("  " + PadLeft(line.unit, kUnitWidth) + "  " + DirectionShort(line.direction, out.Ascii()) + "  " +
             PadRight(line.title, kTitleWidth, out.Ascii() ? "..." : "…") + "  " + DueReason(line));
  }
}

void MissedMost(Writer& out, const Summary& summary) {
  out.Line("Missed most in the last " + Number(kMissedDays) + " days");
  if (summary.missedMost.empty()) {
    out.Line("  Nothing missed.");
    return;
  }
  // The two extra columns are the indent of the section, because PadLeft puts its blanks in front.
  out.Line(PadLeft("Times", kTimesWidth + 2) + "  " + PadRight("Units", kUnitsWidth) + "  Answer");
  for (const MissedAnswer& missed : summary.missedMost) {
    std::string units;
    // The separator depends on the text so far, so an empty unit at the front, as a LEXOR run
    // gives, adds no stray comma.
    for (const std::string& unit : missed.units) units += (units.empty() ? "" : ", ") + unit;
    out.Line(PadLeft(Number(missed.times), kTimesWidth + 2) + "  " + PadRight(units, kUnitsWidth) + "  " + missed.text);
  }
}

}  // namespace

std::string ScoreChart(const std::vector<Score>& scores, std::size_t count, bool ascii) {
  std::string chart;
  // Starts at the newest `count` scores: 11 scores and a count of 8 start at index 3. The
  // comparison keeps the unsigned subtraction from wrapping when there are fewer.
  const std::size_t first = scores.size() > count ? scores.size() - count : 0;
  for (std::size_t i = first; i < scores.size(); ++i) {
    const double share = scores[i].OutOfTwenty() / kFullScore;
    // Maps the share to eight steps: 15 of 20 is 0.75, times 8 is index 6. A full score would give
    // 8, one past the end, so it is held at 7.
    const std::size_t level =
        std::min<std::size_t>(static_cast<std::size_t>(share * std::size(kBlocks)), std::size(kBlocks) - 1);
    if (ascii) {
      chart += kAsciiBlocks[level];
    } else {
      chart += kBlocks[level];
    }
  }
  return chart;
}

std::string UnitScore(const Score& score) {
  // A run of 20 questions shows the bare score, such as 17, to suit the "out of 20" heading; other
  // lengths show both numbers, such as 9/12.
  if (score.questions == static_cast<int>(kFullScore)) return Number(score.score);
  return Number(score.score) + "/" + Number(score.questions);
}

std::string DueReason(const ProgressLine& line) {
  if (line.goodInARow == 0) return "last score " + UnitScore(line.last) + ", below 15";
  // The same step as in Space, which set the due date; the two must agree or the reason would name
  // the wrong number of days. Two good runs give "2 good runs in a row, due after 3 days".
  const std::size_t step = std::min<std::size_t>(static_cast<std::size_t>(line.goodInARow), std::size(kSpacingDays));
  const int days = kSpacingDays[step - 1];
  return (line.goodInARow == 1 ? std::string("1 good run") : Number(line.goodInARow) + " good runs in a row") +
         ", due after " + Number(days) + (days == 1 ? " day" : " days");
}

std::string NothingYet(const std::string& logPath) {
  return "No progress yet: the runs you finish in praxo and lexor will be kept in " + logPath + ".";
}

std::string RenderView(const Summary& summary, const Log& log, const std::string& logPath, const ViewText& style) {
  Writer out(style);
  out.Line("Your progress on " + DateText(std::chrono::year_month_day{summary.today}) + ": " + Number(summary.runs) +
           (summary.runs == 1 ? " finished run" : " finished runs") + ", kept in");
  out.Line(logPath);
  // A table without lines is left out with its blank line, while the practice and missed sections
  // appear in any case and say so when they are empty.
  if (!summary.units.empty()) {
    out.Line();
    UnitTable(out, summary);
  }
  if (!summary.tests.empty()) {
    out.Line();
    TestTable(out, summary);
  }
  out.Line();
  PractiseNext(out, summary);
  out.Line();
  MissedMost(out, summary);
  // Both notes share one blank line, so it is written once if either applies.
  if (log.linesLeftOut > 0 || log.lastLineCut) {
    out.Line();
    if (log.linesLeftOut > 0) {
      out.Line("(Left out: " + Number(static_cast<int>(log.linesLeftOut)) +
               (log.linesLeftOut == 1 ? " line" : " lines") + " of the log that hold no run.)");
    }
    if (log.lastLineCut) out.Line("(Left out: the last line of the log, cut short while it was written.)");
  }
  return out.Text();
}

}  // namespace progress
