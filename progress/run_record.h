#pragma once
// One finished run as the progress log keeps it, and its line in the log.
//
// The log (kLogName, in the course folder) is a tab-separated UTF-8 text:
// a header line (kHeader), then one line per finished run, in the order
// the runs ended. Fields: the local date (YYYY-MM-DD) and time (HH:MM:SS),
// the program ("praxo" or "lexor"); for PRAXO the unit number as typed and
// the direction ("English-Spanish" or "Spanish-English"); for LEXOR's test
// the section it asked from and the level ("I" or "II"); then the number of
// questions, the score (right answers) and, from the tenth field on, one
// field for each answer text missed, in the order asked.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace progress {

// A plain DOS name that no course file has: not UNITn.DAT, setn.lst or a
// language file.
inline constexpr std::string_view kLogName = "PROGRESS.TSV";
inline constexpr std::string_view kHeader =
    "date\ttime\tprogram\tunit\tdirection\tsection\tlevel\tquestions\tscore\tmissed";

enum class Program { Praxo, Lexor };
enum class Direction { None, EnglishToSpanish, SpanishToEnglish };

struct ClockTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
  auto operator<=>(const ClockTime&) const = default;
};

struct RunRecord {
  std::chrono::year_month_day date{};
  ClockTime time;
  Program program = Program::Praxo;
  std::string unit;                       // PRAXO
  Direction direction = Direction::None;  // PRAXO
  std::string section;                    // LEXOR
  int level = 0;                          // LEXOR: 1 or 2
  int questions = 0;
  int score = 0;
  std::vector<std::string> missed;  // answer texts (UTF-8)
};

// The record's line, without its line end. A tab or line end inside a text
// (which the format cannot hold) becomes a blank.
std::string FormatRun(const RunRecord& run);

// The record of a line (without its line end; a carriage return at its end
// is dropped); nothing for the header and for any line that is not a whole
// record.
std::optional<RunRecord> ParseRun(std::string_view line);

// Names of the directions and levels, and dates (YYYY-MM-DD), as the log
// and the view write them.
std::string_view DirectionName(Direction direction);
std::string LevelName(int level);
std::string DateText(const std::chrono::year_month_day& date);

}  // namespace progress
