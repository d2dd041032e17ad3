/*
 * Folds the runs into one line per unit and direction or per test level, then derives what to
 * practise and what is missed most. Summarise takes the runs oldest first: the last score, the
 * dates and the row of good runs all follow from that order. It finishes each line, sorts the
 * units, and then records positions in the sorted list for the practice advice. MissedMost works
 * on the runs themselves, apart from the lines.
 */
#include "progress/summary.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

namespace progress {
namespace {

constexpr double kPraxoItems = 20;

// Orders the map of lines. Units compare as text here, so "12" comes before "7" and the PRAXO
// lines are sorted again later; tests come out by level and need no second sort.
struct LineKey {
  Program program;
  std::string unit;
  Direction direction;
  int level;
  bool operator<(const LineKey& other) const {
    return std::tie(program, unit, direction, level) <
           std::tie(other.program, other.unit, other.direction, other.level);
  }
};

LineKey KeyOf(const RunRecord& run) {
  if (run.program == Program::Praxo) return {run.program, run.unit, run.direction, 0};
  // The section is not part of the key, so tests of different sections at one level share a line.
  return {run.program, "", Direction::None, run.level};
}

// Units in the order of their numbers ("7" before "12"), then as typed.
bool UnitBefore(const std::string& a, const std::string& b) {
  // Text that does not start with a number counts as 0.
  const double left = std::strtod(a.c_str(), nullptr);
  const double right = std::strtod(b.c_str(), nullptr);
  if (left != right) return left < right;
  return a < b;
}

bool LineBefore(const ProgressLine& a, const ProgressLine& b) {
  if (a.unit != b.unit) return UnitBefore(a.unit, b.unit);
  return std::tie(a.direction, a.level) < std::tie(b.direction, b.level);
}

// For example, 6 of 8 is 15 out of 20 and good; 11 of 15 is about 14.7 and not.
bool Good(const Score& score) { return score.OutOfTwenty() >= kGoodScore; }

int DaysBetween(std::chrono::sys_days from, std::chrono::sys_days to) { return static_cast<int>((to - from).count()); }

// The spacing of a PRAXO line: a low last score makes it due at once; else
// the good runs in a row up to the last one set the days until it is due.
void Space(ProgressLine& line, std::chrono::sys_days today) {
  line.goodInARow = 0;
  // Counts back from the newest run to the first that is not good: 12, 16, 18 gives 2.
  for (auto score = line.scores.rbegin(); score != line.scores.rend() && Good(*score); ++score) ++line.goodInARow;
  const std::chrono::sys_days last{line.lastDate};
  if (line.goodInARow == 0) {
    line.dueDate = line.lastDate;
  } else {
    // Rows longer than the table use its last entry: 2 good runs give 3 days, 7 give 30. The count
    // is at least 1 here, so step - 1 is a valid index.
    const std::size_t step = std::min<std::size_t>(static_cast<std::size_t>(line.goodInARow), std::size(kSpacingDays));
    line.dueDate = std::chrono::year_month_day{last + std::chrono::days{kSpacingDays[step - 1]}};
  }
  line.due = std::chrono::sys_days{line.dueDate} <= today;
}

bool LastRunBefore(const ProgressLine& a, const ProgressLine& b) {
  const std::chrono::sys_days left{a.lastDate};
  const std::chrono::sys_days right{b.lastDate};
  if (left != right) return left < right;
  return a.lastTime < b.lastTime;
}

std::vector<MissedAnswer> MissedMost(const std::vector<RunRecord>& runs, std::chrono::sys_days today) {
  struct Count {
    int times = 0;
    std::pair<std::chrono::sys_days, ClockTime> lastMissed{};  // the latest run that missed it
    std::vector<std::string> units;
  };
  std::map<std::string, Count> counts;
  for (const RunRecord& run : runs) {
    const int age = DaysBetween(std::chrono::sys_days{run.date}, today);
    // Ages 0 to 29 count, which makes 30 days with today; runs dated after today are left out.
    if (age < 0 || age >= kMissedDays) continue;
    for (const std::string& text : run.missed) {
      Count& count = counts[text];
      ++count.times;
      // Taking the maximum makes this independent of the order of the runs.
      count.lastMissed = std::max(count.lastMissed, std::pair{std::chrono::sys_days{run.date}, run.time});
      if (std::find(count.units.begin(), count.units.end(), run.unit) == count.units.end()) {
        count.units.push_back(run.unit);
      }
    }
  }
  std::vector<std::pair<std::string, Count>> ranked(counts.begin(), counts.end());
  // Answers equal in both count and last miss keep the map's order, which is by text.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    if (a.second.times != b.second.times) return a.second.times > b.second.times;
    return a.second.lastMissed > b.second.lastMissed;
  });
  if (ranked.size() > kMissedShown) ranked.resize(kMissedShown);
  std::vector<MissedAnswer> missed;
  for (auto& [text, count] : ranked) {
    std::sort(count.units.begin(), count.units.end(), UnitBefore);
    missed.push_back({text, count.times, count.units});
  }
  return missed;
}

}  // namespace

// A score without questions counts as 0, which avoids a division by zero.
double Score::OutOfTwenty() const { return questions <= 0 ? 0 : score * kPraxoItems / questions; }

Summary Summarise(const std::vector<RunRecord>& runs, std::chrono::sys_days today,
                  const std::function<std::string(const std::string&)>& titleOf) {
  Summary summary;
  summary.today = today;
  summary.runs = static_cast<int>(runs.size());
  std::map<LineKey, ProgressLine> lines;
  for (const RunRecord& run : runs) {
    ProgressLine& line = lines[KeyOf(run)];
    const Score score{run.score, run.questions};
    // No runs yet means the map has just made this line; this must be tested before the count goes
    // up.
    if (line.runs == 0) {
      line.program = run.program;
      line.unit = run.program == Program::Praxo ? run.unit : "";
      line.direction = run.direction;
      line.level = run.level;
    }
    ++line.runs;
    line.last = score;
    // With >=, 20 of 25 replaces an earlier 16 of 20, as both are 16 out of 20.
    if (line.runs == 1 || score.OutOfTwenty() >= line.best.OutOfTwenty()) line.best = score;
    line.lastDate = run.date;
    line.lastTime = run.time;
    line.scores.push_back(score);
  }
  for (auto& [key, line] : lines) {
    line.daysSince = std::max(0, DaysBetween(std::chrono::sys_days{line.lastDate}, today));
    if (line.program == Program::Praxo) {
      line.title = titleOf(line.unit);
      Space(line, today);
      summary.units.push_back(std::move(line));
    } else {
      summary.tests.push_back(std::move(line));
    }
  }
  // Must come before the loop below, since practiseNext and nextDue hold positions in this order.
  std::stable_sort(summary.units.begin(), summary.units.end(), LineBefore);

  for (std::size_t i = 0; i < summary.units.size(); ++i) {
    if (summary.units[i].due) summary.practiseNext.push_back(i);
  }
  std::stable_sort(summary.practiseNext.begin(), summary.practiseNext.end(),
                   [&](std::size_t a, std::size_t b) { return LastRunBefore(summary.units[a], summary.units[b]); });
  // Set just when there are units and none is due. Of equal dates the first in the table is taken.
  if (summary.practiseNext.empty() && !summary.units.empty()) {
    const auto soonest = std::min_element(summary.units.begin(), summary.units.end(), [](const auto& a, const auto& b) {
      return std::chrono::sys_days{a.dueDate} < std::chrono::sys_days{b.dueDate};
    });
    summary.nextDue = static_cast<std::size_t>(soonest - summary.units.begin());
  }
  summary.missedMost = MissedMost(runs, today);
  return summary;
}

}  // namespace progress
