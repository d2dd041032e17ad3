/*
 * Turns a finished run into one line of the progress log. The two public functions each fill a
 * RunRecord with what their program knows and pass it to Append, which adds date and time, formats
 * the line and writes it. Neither returns a result: a failed write shows only as a notice left for
 * later.
 */
#include "progress/log_append.h"

#include "pc/clock.h"
#include "pc/code_page.h"
#include "pc/dos.h"
#include "progress/run_record.h"

namespace progress {
namespace {

constexpr std::string_view kTestSection = "words and phrases";

std::string Reason(std::uint16_t error) {
  switch (error) {
    case pc::dos::error::kAccessDenied: return "the course folder or the log is read-only";
    case pc::dos::error::kWriteFailure: return "the disk is full or cannot be written";
    default: return "DOS error " + std::to_string(error);
  }
}

// Takes its own copy of the run because it stamps it here, so callers leave date and time unset.
void Append(RunRecord run) {
  const pc::DateAndTime now = pc::CurrentDateAndTime();
  run.date = now.date;
  run.time = {now.time.hour, now.time.minute, now.time.second};
  const std::uint16_t result = pc::dos::AppendLine(kLogName, FormatRun(run), kHeader);
  if (result != pc::dos::error::kNone) {
    pc::dos::LeaveNotice("a finished run could not be added to your progress log, " + std::string(kLogName) +
                         " in the course folder: " + Reason(result) + ".");
  }
}

}  // namespace

void LogPracticeRun(std::string_view unitEntry, bool reversed, std::size_t questions, int score,
                    const std::vector<std::string>& missedCp437) {
  RunRecord run;
  run.program = Program::Praxo;
  run.unit = pc::Cp437ToUtf8(unitEntry);
  run.direction = reversed ? Direction::SpanishToEnglish : Direction::EnglishToSpanish;
  run.questions = static_cast<int>(questions);
  run.score = score;
  // The program's texts are CP437 but the record holds UTF-8, so each is converted, in the order
  // given.
  for (const std::string& text : missedCp437) run.missed.push_back(pc::Cp437ToUtf8(text));
  Append(std::move(run));
}

// Unit, direction and missed texts keep their defaults, since a test supplies none of them.
void LogTestRun(int level, int questions, int score) {
  RunRecord run;
  run.program = Program::Lexor;
  run.section = std::string(kTestSection);
  run.level = level;
  run.questions = questions;
  run.score = score;
  Append(std::move(run));
}

}  // namespace progress
