#pragma once
// What the progress view shows, worked out from the runs of the log: a line
// per PRAXO unit and direction and per LEXOR test level, what to practise
// next, and the answers missed most.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "progress/run_record.h"

namespace progress {

// A score of a run: right answers of the questions asked.
struct Score {
  int score = 0;
  int questions = 0;
  // Right answers as a share of 20, PRAXO's count: compares runs of any length.
  double OutOfTwenty() const;
  bool operator==(const Score&) const = default;
};

// A last score below this (out of 20) asks for the unit again at once.
inline constexpr double kGoodScore = 15;
// After 1, 2, 3, 4, 5 or more good runs in a row, a unit is due again this
// many days after the last of them.
inline constexpr int kSpacingDays[] = {1, 3, 7, 14, 30};
// The answers missed most are counted over this many days up to today.
inline constexpr int kMissedDays = 30;
inline constexpr std::size_t kMissedShown = 5;

struct ProgressLine {
  Program program = Program::Praxo;
  std::string unit;                       // PRAXO: the unit number as typed
  Direction direction = Direction::None;  // PRAXO
  int level = 0;                          // LEXOR
  std::string title;                      // PRAXO: from the set lists, or empty
  int runs = 0;
  Score last;
  Score best;  // the highest share; the later one of equal shares
  std::chrono::year_month_day lastDate{};
  ClockTime lastTime;
  int daysSince = 0;          // from the last run to today (0 when it was today or later)
  std::vector<Score> scores;  // every run, oldest first
  // PRAXO's spacing: the good runs in a row up to the last, and when the
  // unit is due again.
  int goodInARow = 0;
  std::chrono::year_month_day dueDate{};
  bool due = false;
};

struct MissedAnswer {
  std::string text;
  int times = 0;
  std::vector<std::string> units;  // in the order of their numbers
};

struct Summary {
  std::chrono::sys_days today{};
  int runs = 0;
  std::vector<ProgressLine> units;        // PRAXO, by unit number, English-Spanish first
  std::vector<ProgressLine> tests;        // LEXOR, by level
  std::vector<std::size_t> practiseNext;  // of units: due, the oldest last run first
  std::optional<std::size_t> nextDue;     // of units, when none is due: the one due soonest
  std::vector<MissedAnswer> missedMost;   // at most kMissedShown, the most first
};

// The runs in the order of the log; unit titles from `titleOf` (the set
// lists), by the unit number as typed.
Summary Summarise(const std::vector<RunRecord>& runs, std::chrono::sys_days today,
                  const std::function<std::string(const std::string&)>& titleOf);

}  // namespace progress
