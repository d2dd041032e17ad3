// Benchmark of the terminal front end: runs pc_probe in a pseudo-terminal
// and reports the bytes sent per screen update, the CPU used while waiting
// for a key, and how long the clock's waits take. Ends with exit code 1 when
// a figure misses its bar.
//
//   build/bin/terminal_bench [TERM]        (default xterm-256color)
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "harness/pty_session.h"

namespace {

using e2e::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr milliseconds kQuiet{150};
constexpr int kCellUpdates = 20;
constexpr int kFullUpdates = 5;
constexpr int kTimings = 3;
constexpr milliseconds kIdleTime{5000};

// The bars.
constexpr double kMostBytesForOneCell = 64;
constexpr double kMostIdleCpuPercent = 1.0;
constexpr double kRetraceMicroseconds = 1'000'000;
constexpr double kRetraceTolerance = 0.02;
constexpr double kDelayMicroseconds = 1'000'000;
constexpr double kDelayTolerance = 0.01;

// Starts true and is only ever lowered, so one missed figure anywhere decides the exit code.
bool allMet = true;

void Report(const char* what, double value, const char* unit, bool met, const char* bar) {
  std::printf("%-44s %12.3f %-3s  %s (%s)\n", what, value, unit, met ? "ok" : "MISSED", bar);
  allMet = allMet && met;
}

// CPU time the program has used so far, in seconds.
double CpuSeconds(pid_t pid) {
  // This clock counts the processor time of the other process, not time passed, so a program
  // asleep barely moves it. -1 means that the clock could not be found or read.
  clockid_t clock = 0;
  timespec used{};
  if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0) return -1;
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

struct Bytes {
  // The huge start value gives way to the first amount added; until then least means nothing.
  double least = 1e18, most = 0, total = 0;
  int count = 0;
  void Add(double bytes) {
    least = std::min(least, bytes);
    most = std::max(most, bytes);
    total += bytes;
    ++count;
  }
  double Average() const { return count == 0 ? 0 : total / count; }
};

// Counts the bytes by how much the session's output grows. The session must be quiet beforehand,
// or late bytes of an earlier update would be charged to the first key.
Bytes BytesPerUpdate(e2e::PtySession& session, const char* key, int times) {
  Bytes bytes;
  for (int i = 0; i < times; ++i) {
    const std::size_t before = session.Output().size();
    session.Send(key);
    session.WaitForQuiet(kQuiet);
    bytes.Add(static_cast<double>(session.Output().size() - before));
  }
  return bytes;
}

// Sends the key, waits for "<name> #<count> N us" on row 1; N, and the CPU
// the program used meanwhile.
struct Timing {
  double microseconds = -1;
  double cpuPercent = -1;
};

Timing Time(e2e::PtySession& session, const char* key, const std::string& name) {
  // Shared by all calls whatever the name, so it runs on: retrace60 gets #1 to #3, port60 #4 to
  // #6, delay1000 #7 to #9. The number has to match the one the probe shows, and keeps an older
  // result still on row 1 from being taken for the new one.
  static int count = 0;
  const std::string shown = name + " #" + std::to_string(++count) + " ";
  session.WaitForQuiet(kQuiet);
  const double cpuBefore = CpuSeconds(session.Pid());
  const auto start = Clock::now();
  session.Send(key);
  Timing timing;
  // With no answer both figures stay -1, far outside the tolerance of any bar, so Report shows a
  // miss.
  if (!session.WaitForRowText(1, shown)) return timing;
  // The name may arrive before the number behind it; this short wait lets the rest of the row come
  // in. It also counts in the wall time below.
  session.WaitForQuiet(milliseconds(20));
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  timing.cpuPercent = 100.0 * (CpuSeconds(session.Pid()) - cpuBefore) / wall;
  const std::string row = session.Row(1);
  // atof stops at the blank before the unit, so only the number is read.
  timing.microseconds = std::atof(row.c_str() + row.find(shown) + shown.size());
  return timing;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string term = argc > 1 ? argv[1] : "xterm-256color";
  std::printf("terminal benchmark: pc_probe at 80x25, TERM=%s\n\n", term.c_str());
  e2e::PtySession session(e2e::Launch("pc_probe", {"--mute"}).Term(term));
  if (!session.WaitForText("probe ready")) {
    std::fprintf(stderr, "pc_probe did not start:\n%s", session.Screen().c_str());
    // A code of its own: 1 means a missed bar, 2 that nothing was measured.
    return 2;
  }
  session.WaitForQuiet(kQuiet);
  std::printf("%-44s %12zu %-3s\n", "bytes of the first picture", session.Output().size(), "B");

  const Bytes cell = BytesPerUpdate(session, "1", kCellUpdates);
  // Shows the average but judges the largest: nineteen updates of 30 bytes and one of 70 average
  // 32 and still miss the bar.
  Report("bytes per update, one cell changed (average)", cell.Average(), "B", cell.most < kMostBytesForOneCell,
         "every one < 64");
  std::printf("%-44s %6.0f..%-5.0f B\n", "  least..most", cell.least, cell.most);
  const Bytes full = BytesPerUpdate(session, "f", kFullUpdates);
  std::printf("%-44s %12.0f %-3s\n", "bytes per update, every cell changed", full.Average(), "B");

  session.WaitForQuiet(kQuiet);
  const double cpuBefore = CpuSeconds(session.Pid());
  const auto start = Clock::now();
  session.Pump(kIdleTime);
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  // Percent of one core: 50 ms of processor time in the 5 s is exactly 1%, which already misses.
  const double idle = 100.0 * (CpuSeconds(session.Pid()) - cpuBefore) / wall;
  Report("CPU while waiting for a key (5 s)", idle, "%", idle >= 0 && idle < kMostIdleCpuPercent, "< 1% of a core");

  for (int i = 0; i < kTimings; ++i) {
    const Timing retrace = Time(session, "r", "retrace60");
    // Judged in microseconds and shown in milliseconds: 980,000 to 1,020,000 passes. The delay
    // below has half that room, 990,000 to 1,010,000.
    Report("60 retrace waits", retrace.microseconds / 1e3, "ms",
           std::abs(retrace.microseconds - kRetraceMicroseconds) <= kRetraceTolerance * kRetraceMicroseconds,
           "1000 ms +-2%");
    std::printf("%-44s %12.3f %%\n", "  CPU meanwhile", retrace.cpuPercent);
  }
  for (int i = 0; i < kTimings; ++i) {
    // Polling has no bar, so these lines never change the exit code.
    const Timing port = Time(session, "p", "port60");
    std::printf("%-44s %12.3f ms   (%.1f%% CPU)\n", "60 retraces polled on the status port", port.microseconds / 1e3,
                port.cpuPercent);
  }
  for (int i = 0; i < kTimings; ++i) {
    const Timing delay = Time(session, "d", "delay1000");
    Report("delay of 1000 ms", delay.microseconds / 1e3, "ms",
           std::abs(delay.microseconds - kDelayMicroseconds) <= kDelayTolerance * kDelayMicroseconds, "+-1%");
  }

  session.Send("\x1b");
  const auto exitCode = session.WaitForExit();
  std::printf("\npc_probe ended with %d; terminal restored: %s\n", exitCode.value_or(-1),
              session.TerminalState().Restored() ? "yes" : "NO");
  // An empty exitCode, from a probe that did not end in time, is not equal to 0 and so counts as a
  // miss.
  allMet = allMet && exitCode == 0 && session.TerminalState().Restored();
  std::printf("%s\n", allMet ? "all bars met" : "SOME BARS MISSED");
  return allMet ? 0 : 1;
}
