// How long the progress view takes for a year of daily practice (3,000 runs)
// and for ten years (30,000): reading the log, working out the summary and
// writing the view, in this process (the median of many rounds), and the
// whole `praxo --progress` command (the median of a few starts). Exits 1
// when reading 3,000 lines takes 10 ms or more.
//
//   progress_bench [PRAXO]      PRAXO: the program to start (default: beside this one)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "progress/log_file.h"
#include "progress/run_record.h"
#include "progress/set_titles.h"
#include "progress/summary.h"
#include "progress/text_view.h"

// POSIX leaves this declaration to the program; CommandMilliseconds passes it on so that the
// started command gets the same environment as this process.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Odd, as is kStarts, so Median lands on a true middle value: index 10 of 21 sorted rounds, index
// 3 of 7 starts.
constexpr int kRounds = 21;
constexpr int kStarts = 7;
constexpr double kReadBarMilliseconds = 10;
constexpr int kUnits = 40;
constexpr int kRunsADay = 8;

// A log of `runs` practice runs and tests, about kRunsADay a day up to today.
std::string MakeLog(int runs, std::chrono::sys_days today) {
  using namespace progress;
  std::string log = std::string(kHeader) + "\n";
  // 3,000 runs at 8 a day go back 375 days, and the last run (i = 2999) falls on day 374, so the
  // log ends with a full day yesterday.
  const std::chrono::sys_days first = today - std::chrono::days{runs / kRunsADay};
  for (int i = 0; i < runs; ++i) {
    RunRecord run;
    run.date = std::chrono::year_month_day{first + std::chrono::days{i / kRunsADay}};
    // Hours 8 to 15 rise within a day, so the lines come out in order of date and time.
    run.time = {8 + i % kRunsADay, i % 60, 0};
    if (i % 10 == 9) {
      run.program = Program::Lexor;
      run.section = "words and phrases";
      run.level = 1 + i % 2;
      run.questions = 25;
      run.score = 10 + i % 16;
    } else {
      // Steps of 7 spread neighbouring runs over different units from 1 to 40: runs 0, 1 and 2 get
      // units 1, 8 and 15.
      run.unit = std::to_string(i * 7 % kUnits + 1);
      run.direction = i % 3 == 0 ? Direction::SpanishToEnglish : Direction::EnglishToSpanish;
      run.questions = 20;
      run.score = 8 + i % 13;
      // One missed answer for each question not scored, so the line agrees with itself: a score of
      // 8 lists twelve, a score of 20 none. The two escaped bytes are a UTF-8 letter, which puts
      // text beyond ASCII into the log.
      for (int m = 0; m < 20 - run.score; ++m) run.missed.push_back("respuesta n\xC3\xBAmero " + std::to_string(m));
    }
    log += FormatRun(run) + "\n";
  }
  return log;
}

// Takes a copy, so sorting leaves the caller's rounds in the order they were measured. The list
// must not be empty.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The whole command, its output thrown away.
double CommandMilliseconds(const std::string& program, const fs::path& folder) {
  // Named so that the text outlives the pointer to it in argv.
  const std::string data = folder.string();
  const char* argv[] = {program.c_str(), "--progress", "--data", data.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Opened in the child only; this process keeps its own standard output for the table, and the
  // child's error messages still show.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // Started before the spawn, so the figure includes creating the process and loading the program.
  const auto start = Clock::now();
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  // A failed start or exit counts as -1, which sorts first: up to three failures in seven still
  // give a real time as the median, four or more show -1.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? milliseconds : -1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = argc > 1 ? argv[1] : (fs::canonical("/proc/self/exe").parent_path() / "praxo").string();
  const std::chrono::sys_days today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  const fs::path folder = fs::temp_directory_path() / ("progress_bench." + std::to_string(getpid()));
  fs::create_directories(folder);
  // The unnamed stream closes at the end of the statement, so the file is complete before anything
  // reads it. The log below is written the same way, and opening it again for 30,000 runs empties
  // it first.
  std::ofstream(folder / "set1.lst") << "Unit  1 Greetings and Courtesy\r\nUnit  2 Numbers 1-20\r\n";
  bool met = true;
  std::printf("%8s %9s %10s %10s %10s %10s %12s\n", "runs", "log KB", "read ms", "summary ms", "text ms", "in all ms",
              "command ms");
  for (const int runs : {3000, 30000}) {
    const std::string bytes = MakeLog(runs, today);
    const fs::path log = folder / std::string(progress::kLogName);
    std::ofstream(log, std::ios::binary) << bytes;
    std::vector<double> read, summary, text, all, command;
    for (int round = 0; round < kRounds; ++round) {
      // Fresh objects each round, so no round gains from memory that an earlier one had already
      // set aside.
      std::string contents;
      progress::Log parsed;
      progress::Summary summed;
      std::string view;
      read.push_back(MillisecondsOf([&] {
        progress::ReadWholeFile(progress::FindFile(folder.string(), progress::kLogName), contents);
        parsed = progress::ParseLog(contents);
      }));
      summary.push_back(MillisecondsOf([&] {
        // Loading the titles from the folder is timed as part of the summary.
        const progress::UnitTitles titles = progress::UnitTitles::OfFolder(folder.string());
        summed = progress::Summarise(parsed.runs, today, [&](const std::string& unit) { return titles.TitleOf(unit); });
      }));
      text.push_back(MillisecondsOf([&] { view = progress::RenderView(summed, parsed, log.string(), {}); }));
      all.push_back(read.back() + summary.back() + text.back());
      // A parser that dropped lines would look fast, so the times count only when every run came
      // back.
      if (parsed.runs.size() != static_cast<std::size_t>(runs)) {
        std::fprintf(stderr, "read %zu runs of %d\n", parsed.runs.size(), runs);
        return 1;
      }
    }
    for (int start = 0; start < kStarts; ++start) command.push_back(CommandMilliseconds(program, folder));
    std::printf("%8d %9.0f %10.2f %10.2f %10.2f %10.2f %12.2f\n", runs, static_cast<double>(bytes.size()) / 1024,
                Median(read), Median(summary), Median(text), Median(all), Median(command));
    // Only the smaller log is held to the bar; the figures for 30,000 runs are just printed.
    if (runs == 3000 && Median(read) >= kReadBarMilliseconds) met = false;
  }
  fs::remove_all(folder);
  if (!met) std::printf("reading 3000 runs took %g ms or more\n", kReadBarMilliseconds);
  return met ? 0 : 1;
}
