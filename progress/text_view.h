#pragma once
// The progress view as text for a terminal (praxo --progress): the table of
// units and test levels with a chart of their scores, what to practise next
// and the answers missed most. UTF-8 with block characters, or ASCII only.
#include <string>

#include "progress/log_file.h"
#include "progress/summary.h"

namespace progress {

struct ViewText {
  bool ascii = false;  // ASCII only: the chart in plain characters, letters without accents
};

// The whole view. `logPath` is where the log was read from.
std::string RenderView(const Summary& summary, const Log& log, const std::string& logPath, const ViewText& style);

// The one line (without its line end) shown while there is no run in the
// log yet.
std::string NothingYet(const std::string& logPath);

// A PRAXO score as the view writes it: out of 20, or "9/12" for a unit of
// fewer items.
std::string UnitScore(const Score& score);

// Why a PRAXO line is due: a low last score, or its good runs in a row and
// the days of rest they earn.
std::string DueReason(const ProgressLine& line);

// The score chart of a line: one character a run (its height the score),
// the last `count` runs.
std::string ScoreChart(const std::vector<Score>& scores, std::size_t count, bool ascii);

}  // namespace progress
