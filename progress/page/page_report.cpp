// The page's entry into the progress view: its "My progress" panel calls
// progress_report from JavaScript and draws what it gives (the same summary
// as praxo --progress, as JSON).
#include <emscripten/emscripten.h>

#include <array>
#include <cstdio>
#include <string>

#include "pc/web/page_imports.h"
#include "progress/log_file.h"
#include "progress/set_titles.h"
#include "progress/summary.h"
#include "progress/text_view.h"

namespace progress {
namespace {

std::string Quoted(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < ' ') {
      // Holds backslash, u, four hex digits and the closing null: seven of the eight bytes.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + "\"";
}

// The value goes in as it stands, so it must already be JSON: callers wrap text in Quoted and give
// numbers as digits.
std::string Field(std::string_view name, const std::string& value) { return Quoted(name) + ":" + value; }

// A pair of right answers and questions, such as [17,20].
std::string ScoreJson(const Score& score) {
  return "[" + std::to_string(score.score) + "," + std::to_string(score.questions) + "]";
}

std::string LineJson(const ProgressLine& line) {
  std::string scores;
  for (const Score& score : line.scores) scores += (scores.empty() ? "" : ",") + ScoreJson(score);
  // A PRAXO line leaves level at 0, which LevelName would write as "0", hence the empty text for
  // it.
  std::string json = "{" + Field("unit", Quoted(line.unit)) + "," + Field("title", Quoted(line.title)) + "," +
                     Field("direction", Quoted(DirectionName(line.direction))) + "," +
                     Field("level", Quoted(line.program == Program::Lexor ? LevelName(line.level) : "")) + "," +
                     Field("runs", std::to_string(line.runs)) + "," + Field("last", ScoreJson(line.last)) + "," +
                     Field("best", ScoreJson(line.best)) + "," + Field("lastDate", Quoted(DateText(line.lastDate))) +
                     "," + Field("daysSince", std::to_string(line.daysSince)) + "," +
                     Field("scores", "[" + scores + "]");
  // Summarise works out spacing for PRAXO lines alone; a test line has these keys left out rather
  // than filled with defaults.
  if (line.program == Program::Praxo) {
    json += "," + Field("due", line.due ? "true" : "false") + "," + Field("dueDate", Quoted(DateText(line.dueDate))) +
            "," + Field("reason", Quoted(DueReason(line)));
  }
  return json + "}";
}

// An empty json marks the first item, which takes no comma. This holds because toJson gives at
// least one character for each item. No items give [].
template <typename Items, typename ToJson>
std::string List(const Items& items, ToJson toJson) {
  std::string json;
  for (const auto& item : items) json += (json.empty() ? "" : ",") + toJson(item);
  return "[" + json + "]";
}

std::string ReportJson(const std::string& folder, std::chrono::sys_days today) {
  const std::string found = FindFile(folder, kLogName);
  std::string bytes;
  // With no log found, bytes stays empty and the report is built from an empty text.
  if (!found.empty()) ReadWholeFile(found, bytes);
  const Log log = ParseLog(bytes);
  const UnitTitles titles = UnitTitles::OfFolder(folder);
  // The lambda holds titles by reference, which is enough because Summarise calls it before it
  // returns.
  const Summary summary =
      Summarise(log.runs, today, [&titles](const std::string& unit) { return titles.TitleOf(unit); });
  const auto missedJson = [](const MissedAnswer& missed) {
    return "{" + Field("text", Quoted(missed.text)) + "," + Field("times", std::to_string(missed.times)) + "," +
           Field("units", List(missed.units, Quoted)) + "}";
  };
  // These indexes count from 0 into the "units" array of the same report, so that array must keep
  // the order of summary.units.
  const auto number = [](std::size_t index) { return std::to_string(index); };
  return "{" + Field("today", Quoted(DateText(std::chrono::year_month_day{today}))) + "," +
         Field("runs", std::to_string(summary.runs)) + "," + Field("units", List(summary.units, LineJson)) + "," +
         Field("tests", List(summary.tests, LineJson)) + "," +
         Field("practiseNext", List(summary.practiseNext, number)) + "," +
         Field("nextDue", summary.nextDue ? number(*summary.nextDue) : "null") + "," +
         Field("missedMost", List(summary.missedMost, missedJson)) + "," +
         Field("linesLeftOut", std::to_string(log.linesLeftOut)) + "," +
         Field("lastLineCut", log.lastLineCut ? "true" : "false") + "}";
}

}  // namespace
}  // namespace progress

// The summary of the log in the learner's folder on the day `today` (days
// since 1 January 1970), as JSON; valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* progress_report(int today) {
  constexpr int kFolderSize = 256;
  std::array<char, kFolderSize> folder{};
  page_learner_folder(folder.data(), kFolderSize);
  // Static so that the returned pointer outlives the call; the text of a local string would be
  // gone on return.
  static std::string report;
  // For example, day 19723 is 1 January 2024.
  report = progress::ReportJson(folder.data(), std::chrono::sys_days{std::chrono::days{today}});
  return report.c_str();
}
