#include "pc/terminal/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include "pc/write_all.h"

namespace pc::terminal::signals {
namespace {

// Signals whose default action ends the process (with or without a core
// file) and that do not tell of a fault in the program itself.
std::vector<int> ListEndSignals() {
  std::vector<int> list{SIGHUP,  SIGINT,  SIGQUIT,   SIGPIPE, SIGALRM, SIGTERM, SIGUSR1,  SIGUSR2,
                        SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT};
  for (int signo = SIGRTMIN; signo <= SIGRTMAX; ++signo) list.push_back(signo);
  return list;
}

constexpr std::array kCrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP};

// The handlers found at Install, put back by Uninstall.
struct SavedHandler {
  bool replaced = false;
  struct sigaction action {};
};
std::array<SavedHandler, NSIG> previous{};
bool installed = false;

volatile std::sig_atomic_t endRequest = 0;
volatile std::sig_atomic_t suspendRequest = 0;
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t resized = 0;
int wakePipe[2] = {-1, -1};

// Written before the full-screen mode starts, read by the crash handler.
char resetBytes[kMaxResetBytes];
std::atomic<std::size_t> resetLength{0};
termios savedModes{};
std::atomic<bool> haveSavedModes{false};

void Wake() {
  // A handler can run between a failed call and the check of its errno, so the write must not
  // alter it.
  const int saved = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(wakePipe[1], &byte, 1);
  errno = saved;
}

void OnEndSignal(int signo) {
  endRequest = signo;
  Wake();
}

void OnSuspend(int) {
  suspendRequest = 1;
  Wake();
}

void OnContinue(int) {
  continued = 1;
  Wake();
}

void OnResize(int) {
  resized = 1;
  Wake();
}

void OnCrash(int signo) {
  if (haveSavedModes.load()) tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
  const std::size_t length = resetLength.load();
  if (length > 0) pc::WriteAll(STDOUT_FILENO, std::string_view(resetBytes, length));
  // The handler was installed to run once (SA_RESETHAND): the signal now
  // takes its default course.
  raise(signo);
}

// Installs a handler; with `keepIgnored`, a signal the program was started
// with ignored stays ignored.
void SetHandler(int signo, void (*handler)(int), int flags, bool keepIgnored) {
  SavedHandler& saved = previous[static_cast<std::size_t>(signo)];
  if (sigaction(signo, nullptr, &saved.action) != 0) return;
  if (keepIgnored && saved.action.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  saved.replaced = sigaction(signo, &action, nullptr) == 0;
}

void Unblock(int signo) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signo);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// The signals a program hands on to the next one.
sigset_t HeldSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signo : EndSignals()) sigaddset(&set, signo);
  sigaddset(&set, SIGTSTP);
  return set;
}

}  // namespace

std::span<const int> EndSignals() {
  static const std::vector<int> list = ListEndSignals();
  return list;
}

std::span<const int> CrashSignals() { return kCrashSignals; }

void Install() {
  if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
  endRequest = 0;
  suspendRequest = 0;
  continued = 0;
  resized = 0;
  if (installed) return;
  // Flag-only handlers restart interrupted file calls: the wait that acts
  // on the flag is woken through the pipe.
  for (const int signo : EndSignals()) SetHandler(signo, OnEndSignal, SA_RESTART, true);
  SetHandler(SIGTSTP, OnSuspend, SA_RESTART, true);
  SetHandler(SIGCONT, OnContinue, SA_RESTART, false);
  SetHandler(SIGWINCH, OnResize, SA_RESTART, false);
  for (const int signo : kCrashSignals) SetHandler(signo, OnCrash, SA_RESETHAND | SA_NODEFER, false);
  installed = true;
}

void Uninstall() {
  resetLength = 0;
  haveSavedModes = false;
  if (!installed) return;
  for (std::size_t signo = 1; signo < previous.size(); ++signo) {
    SavedHandler& saved = previous[signo];
    if (saved.replaced) sigaction(static_cast<int>(signo), &saved.action, nullptr);
    saved.replaced = false;
  }
  installed = false;
}

void SetResetBytes(std::string_view bytes) {
  const std::size_t length = std::min(bytes.size(), kMaxResetBytes);
  // The length is 0 during the copy, so a crash in the middle of it writes no half-filled buffer.
  resetLength = 0;
  std::memcpy(resetBytes, bytes.data(), length);
  resetLength = length;
}

void SetSavedModes(const termios& modes) {
  haveSavedModes = false;
  savedModes = modes;
  haveSavedModes = true;
}

int TakeEndRequest() {
  const int signo = endRequest;
  endRequest = 0;
  return signo;
}

bool TakeSuspendRequest() {
  const bool was = suspendRequest != 0;
  suspendRequest = 0;
  return was;
}

bool TakeContinued() {
  const bool was = continued != 0;
  continued = 0;
  return was;
}

bool TakeResize() {
  const bool was = resized != 0;
  resized = 0;
  return was;
}

void StopAsSuspended() {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &standard, &ours);
  Unblock(SIGTSTP);
  // The default action stops the process here until it is continued; the
  // kernel drops it for an orphaned process group.
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

void EndBySignal(int signo) {
  signal(signo, SIG_DFL);
  Unblock(signo);
  raise(signo);
}

void HoldForNextProgram() {
  const sigset_t held = HeldSignals();
  sigprocmask(SIG_BLOCK, &held, nullptr);
}

void ReleaseHeld() {
  const sigset_t held = HeldSignals();
  sigprocmask(SIG_UNBLOCK, &held, nullptr);
}

int WakeDescriptor() { return wakePipe[0]; }

void DrainWake() {
  char buffer[64];
  while (read(wakePipe[0], buffer, sizeof buffer) > 0) {
  }
}

}  // namespace pc::terminal::signals
