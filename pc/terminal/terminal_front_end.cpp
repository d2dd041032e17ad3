#include "pc/terminal/terminal_front_end.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>

#include "pc/terminal/program_files.h"
#include "pc/terminal/signals.h"

namespace pc::terminal {
namespace {

constexpr int kSignalExitBase = 128;  // a shell's exit code for a signal
constexpr std::size_t kReadChunk = 256;
constexpr Microseconds kNanosecondsPerMicrosecond = 1000;
constexpr double kSecondsPerMinute = 60.0;
constexpr double kSecondsPerHour = 3600.0;
constexpr int kTmFirstYear = 1900;  // struct tm counts years from 1900
// The kernel lets a long poll() sleep up to 0.1% past its timeout (0.2% for
// a niced process): a 1000 ms delay would end a millisecond late. A long
// sleep therefore stops a 256th short, and a second short one finishes it.
constexpr Microseconds kSlackShare = 256;
constexpr Microseconds kShortSleep = kMicrosecondsPerMillisecond;

// The local date and time of day now.
struct LocalMoment {
  double secondsSinceMidnight;
  std::chrono::sys_days date;
};

LocalMoment LocalNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const std::chrono::year_month_day date{std::chrono::year{local.tm_year + kTmFirstYear},
                                         std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                         std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  return {local.tm_hour * kSecondsPerHour + local.tm_min * kSecondsPerMinute + local.tm_sec +
              static_cast<double>(now.tv_nsec) / 1e9,
          std::chrono::sys_days{date}};
}

}  // namespace

TerminalFrontEnd::TerminalFrontEnd(const host::HostClock& clock, TerminalSession& session, ScreenPainter& painter,
                                   AudioOutput* audio, KeyDecoder::Options keys, std::string programFolder)
    : clock_(clock),
      session_(session),
      painter_(painter),
      audio_(audio),
      programFolder_(std::move(programFolder)),
      decoder_(std::move(keys)) {
  const LocalMoment now = LocalNow();
  startTimeOfDay_ = now.secondsSinceMidnight - static_cast<double>(clock.Now()) / kMicrosecondsPerSecond;
  startDate_ = now.date;
  decoder_.SetDiscarding(painter_.TooSmall());
}

Microseconds TerminalFrontEnd::Now() { return clock_.Now(); }

Wake TerminalFrontEnd::SleepUntil(Microseconds deadline, bool wakeOnKey) {
  while (true) {
    if (const int signo = HandleSignals(); signo != 0) return {WakeReason::EndRequested, kSignalExitBase + signo};
    const Microseconds now = Now();
    decoder_.Expire(now);
    if (wakeOnKey && decoder_.HasKey()) return {WakeReason::Key};
    if (now >= deadline) return {WakeReason::Deadline};
    Wait(std::min(deadline, decoder_.Deadline()));
  }
}

std::optional<TypedKey> TerminalFrontEnd::TakeKey() {
  if (!decoder_.HasKey()) {
    // A program that tests for keys between its own waits sees them at once.
    pollfd terminal{STDIN_FILENO, POLLIN, 0};
    if (!hungUp_ && poll(&terminal, 1, 0) > 0) ReadInput();
    decoder_.Expire(Now());
  }
  return decoder_.Take();
}

void TerminalFrontEnd::Show(const ScreenView& view) { painter_.Show(view); }

void TerminalFrontEnd::Speaker(std::uint32_t requestedHz, std::uint16_t divisor) {
  if (audio_ != nullptr) audio_->Speaker(requestedHz == 0 ? 0 : divisor, Now());
}

double TerminalFrontEnd::StartTimeOfDay() { return startTimeOfDay_; }

std::chrono::sys_days TerminalFrontEnd::StartDate() { return startDate_; }

bool TerminalFrontEnd::ProgramExists(std::string_view name) { return IsProgramFile(programFolder_, name); }

int TerminalFrontEnd::HandleSignals() {
  if (signals::TakeSuspendRequest()) {
    session_.Suspend();  // returns once the program goes on
    signals::TakeContinued();
    Redraw();
  } else if (signals::TakeContinued()) {
    session_.TakeBack();
    Redraw();
  }
  if (signals::TakeResize()) Redraw();
  int signo = signals::TakeEndRequest();
  if (signo == 0 && hungUp_) {
    hungUp_ = false;  // ends the program once; its exit hooks may still wait
    signo = SIGHUP;
  }
  if (signo != 0 && endSignal_ == 0) endSignal_ = signo;
  return signo;
}

void TerminalFrontEnd::Redraw() {
  painter_.Resize(session_.Size());
  decoder_.SetDiscarding(painter_.TooSmall());
}

void TerminalFrontEnd::Wait(Microseconds until) {
  pollfd descriptors[2] = {
      {signals::WakeDescriptor(), POLLIN, 0},
      // Keys beyond kKeysHeld wait in the terminal until the program takes some.
      {decoder_.KeyCount() < kKeysHeld && !hungUp_ ? STDIN_FILENO : -1, POLLIN, 0},
  };
  timespec timeout{};
  const timespec* timeoutPointer = nullptr;
  if (until != kForever) {
    Microseconds left = std::max<Microseconds>(0, until - Now());
    if (left > kShortSleep) left -= left / kSlackShare;
    timeout.tv_sec = static_cast<time_t>(left / kMicrosecondsPerSecond);
    timeout.tv_nsec = static_cast<long>((left % kMicrosecondsPerSecond) * kNanosecondsPerMicrosecond);
    timeoutPointer = &timeout;
  }
  if (ppoll(descriptors, 2, timeoutPointer, nullptr) <= 0) return;  // the time, or a signal (EINTR)
  if (descriptors[0].revents & POLLIN) signals::DrainWake();
  if (descriptors[1].revents & (POLLIN | POLLHUP | POLLERR)) ReadInput();
}

void TerminalFrontEnd::ReadInput() {
  char bytes[kReadChunk];
  const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (got <= 0) {  // the terminal has gone: as if it had hung up
    hungUp_ = true;
    return;
  }
  decoder_.Push(std::string_view(bytes, static_cast<std::size_t>(got)), Now());
}

}  // namespace pc::terminal
