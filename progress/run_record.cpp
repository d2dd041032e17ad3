/*
 * Turns a finished run into one tab-separated line and such a line back into a run. FormatRun and
 * ParseRun mirror each other: they share the program and direction names, the level names and the
 * field order, so a change to one side needs the same change to the other. Reading splits the line
 * into views, checks the fields strictly and gives nothing at the first failure, so a caller gets
 * a whole record or none. The name and date functions also serve the views of the progress.
 */
#include "progress/run_record.h"

#include <charconv>
#include <cstdio>

namespace progress {
namespace {

constexpr char kTab = '\t';
constexpr std::string_view kPraxo = "praxo";
constexpr std::string_view kLexor = "lexor";
constexpr std::string_view kEnglishToSpanish = "English-Spanish";
constexpr std::string_view kSpanishToEnglish = "Spanish-English";
// A level is its position here plus one; ParseLevel and LevelName both rely on that order.
constexpr std::string_view kLevelNames[] = {"I", "II"};

// Field positions.
enum Field : std::size_t { kDate, kTime, kProgram, kUnit, kDirection, kSection, kLevel, kQuestions, kScore, kMissed };

constexpr int kMostQuestions = 9999;

// A text as one field: the characters that end a field or a line become blanks.
std::string AsField(std::string_view text) {
  // Working byte by byte keeps UTF-8 whole, since no byte of a longer character equals a tab or
  // line end.
  std::string field(text);
  for (char& c : field) {
    if (c == kTab || c == '\n' || c == '\r') c = ' ';
  }
  return field;
}

// Gives one field more than there are tabs, and keeps empty ones so that positions hold: "a", two
// tabs and "b" give "a", "" and "b". The views point into the line, which must outlive them.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = line.find(kTab, at);
    fields.push_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) return fields;
    at = end + 1;
  }
}

// A whole number made of exactly `digits` digits (any count when 0).
std::optional<int> Number(std::string_view text, std::size_t digits = 0) {
  if (text.empty() || (digits != 0 && text.size() != digits)) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The sign test is needed because from_chars accepts a leading minus. The end test refuses
  // "12a", and the error covers values too large for an int. Leading zeros are fine: "007" gives
  // 7.
  if (error != std::errc() || end != text.data() + text.size() || text.front() == '-' || text.front() == '+') {
    return std::nullopt;
  }
  return value;
}

std::optional<std::chrono::year_month_day> ParseDate(std::string_view text) {
  constexpr std::size_t kLength = 10;  // YYYY-MM-DD
  // The length is tested first, so that positions 4 and 7 exist.
  if (text.size() != kLength || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = Number(text.substr(0, 4), 4);
  const auto month = Number(text.substr(5, 2), 2);
  const auto day = Number(text.substr(8, 2), 2);
  if (!year || !month || !day) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  // Refuses days the calendar lacks: 2023-02-30 fails, 2024-02-29 passes.
  if (!date.ok()) return std::nullopt;
  return date;
}

std::optional<ClockTime> ParseTime(std::string_view text) {
  constexpr std::size_t kLength = 8;  // HH:MM:SS
  if (text.size() != kLength || text[2] != ':' || text[5] != ':') return std::nullopt;
  const auto hour = Number(text.substr(0, 2), 2);
  const auto minute = Number(text.substr(3, 2), 2);
  const auto second = Number(text.substr(6, 2), 2);
  constexpr int kHours = 24;
  constexpr int kMinutes = 60;
  // One past the highest second allowed, so 60 passes and 61 does not.
  constexpr int kSeconds = 61;  // a leap second
  if (!hour || !minute || !second || *hour >= kHours || *minute >= kMinutes || *second >= kSeconds) {
    return std::nullopt;
  }
  return ClockTime{*hour, *minute, *second};
}

std::optional<Direction> ParseDirection(std::string_view text) {
  if (text == kEnglishToSpanish) return Direction::EnglishToSpanish;
  if (text == kSpanishToEnglish) return Direction::SpanishToEnglish;
  return std::nullopt;
}

std::optional<int> ParseLevel(std::string_view text) {
  for (std::size_t i = 0; i < std::size(kLevelNames); ++i) {
    // The match is exact: "II" gives 2, while "ii" and "2" give nothing.
    if (text == kLevelNames[i]) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

// Pads each part to two digits, as ParseTime demands: 9, 5 and 7 give "09:05:07".
std::string TimeText(const ClockTime& time) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
  return text;
}

}  // namespace

std::string DateText(const std::chrono::year_month_day& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

std::string_view DirectionName(Direction direction) {
  switch (direction) {
    case Direction::EnglishToSpanish: return kEnglishToSpanish;
    case Direction::SpanishToEnglish: return kSpanishToEnglish;
    case Direction::None: break;
  }
  // A direction of None is an empty field, which ParseRun refuses on a PRAXO line.
  return "";
}

std::string LevelName(int level) {
  if (level >= 1 && level <= static_cast<int>(std::size(kLevelNames))) {
    return std::string(kLevelNames[static_cast<std::size_t>(level) - 1]);
  }
  // A level without a name is written in digits, such as "3"; ParseLevel does not read that back.
  return std::to_string(level);
}

std::string FormatRun(const RunRecord& run) {
  const bool praxo = run.program == Program::Praxo;
  std::string line = DateText(run.date);
  // Puts the tab before the field, so the date, written first without it, starts the line and no
  // tab is left at the end.
  const auto add = [&line](std::string_view field) {
    line += kTab;
    line += AsField(field);
  };
  add(TimeText(run.time));
  add(praxo ? kPraxo : kLexor);
  // Fields that belong to the other program are written empty, not skipped, because the reader
  // finds fields by position.
  add(praxo ? run.unit : "");
  add(praxo ? DirectionName(run.direction) : "");
  add(praxo ? "" : run.section);
  add(praxo ? "" : LevelName(run.level));
  add(std::to_string(run.questions));
  add(std::to_string(run.score));
  for (const std::string& text : run.missed) add(text);
  return line;
}

std::optional<RunRecord> ParseRun(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::vector<std::string_view> fields = SplitFields(line);
  // Nine fields are enough: a run with nothing missed has no tenth. The header has enough fields
  // too, but fails at its date.
  if (fields.size() < kMissed) return std::nullopt;
  RunRecord run;
  const auto date = ParseDate(fields[kDate]);
  const auto time = ParseTime(fields[kTime]);
  const auto questions = Number(fields[kQuestions]);
  const auto score = Number(fields[kScore]);
  // A run has at least one question and no more right answers than questions, so the upper limit
  // on questions bounds the score too.
  if (!date || !time || !questions || !score || *questions < 1 || *questions > kMostQuestions || *score > *questions) {
    return std::nullopt;
  }
  run.date = *date;
  run.time = *time;
  run.questions = *questions;
  run.score = *score;
  if (fields[kProgram] == kPraxo) {
    const auto direction = ParseDirection(fields[kDirection]);
    if (fields[kUnit].empty() || !direction) return std::nullopt;
    run.program = Program::Praxo;
    // Copied, because the fields are views into the caller's line and the record may outlive it.
    run.unit = std::string(fields[kUnit]);
    run.direction = *direction;
  } else if (fields[kProgram] == kLexor) {
    const auto level = ParseLevel(fields[kLevel]);
    if (!level) return std::nullopt;
    run.program = Program::Lexor;
    run.section = std::string(fields[kSection]);
    run.level = *level;
  } else {
    return std::nullopt;
  }
  for (std::size_t i = kMissed; i < fields.size(); ++i) {
    // (A spreadsheet that saved the log again may have added empty cells.)
    if (!fields[i].empty()) run.missed.emplace_back(fields[i]);
  }
  return run;
}

}  // namespace progress
