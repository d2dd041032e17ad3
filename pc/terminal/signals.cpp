/*
 * Handlers here do little more than set a flag and write a byte to a pipe; the program's ordinary
 * code later collects the flags with TakeEndRequest and TakeResize and empties the pipe with
 * DrainWake. A crash takes another path: it restores the terminal from data saved beforehand and
 * raises the signal again. Install and Uninstall work as a pair around the handlers, while the
 * pipe stays open for the next Install.
 */
#include "pc/terminal/signals.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

namespace pc::terminal::signals {
namespace {

constexpr std::array kEndSignals{SIGINT, SIGTERM, SIGHUP};
constexpr std::array kCrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// The extra one is SIGWINCH: 3 + 5 + 1 = 9 slots, which Install fills exactly.
constexpr std::size_t kHandled = kEndSignals.size() + kCrashSignals.size() + 1;

// The handlers found at Install, put back by Uninstall.
struct SavedHandler {
  int signo;
  struct sigaction action;
};
std::array<SavedHandler, kHandled> previous{};
bool installed = false;

volatile std::sig_atomic_t endRequest = 0;
volatile std::sig_atomic_t resized = 0;
int wakePipe[2] = {-1, -1};

// Written once before the full-screen mode starts, read by the crash handler.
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

void OnResize(int) {
  resized = 1;
  Wake();
}

void OnCrash(int signo) {
  if (haveSavedModes.load()) tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
  const std::size_t length = resetLength.load();
  if (length > 0) {
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, resetBytes, length);
  }
  // The handler was installed to run once (SA_RESETHAND): the signal now
  // takes its default course.
  raise(signo);
}

void SetHandler(int signo, void (*handler)(int), int flags, std::size_t& slot) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  previous[slot].signo = signo;
  sigaction(signo, &action, &previous[slot].action);
  ++slot;
}

}  // namespace

void Install() {
  // Non-blocking at both ends: a full pipe drops the byte instead of hanging the handler, and
  // DrainWake stops once the pipe is empty.
  if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
  if (tcgetattr(STDIN_FILENO, &savedModes) == 0) haveSavedModes = true;
  endRequest = 0;
  resized = 0;
  // Saving again would record these handlers as the previous ones, and Uninstall could no longer
  // bring the originals back.
  if (installed) return;
  std::size_t slot = 0;
  for (const int signo : kEndSignals) SetHandler(signo, OnEndSignal, 0, slot);
  SetHandler(SIGWINCH, OnResize, SA_RESTART, slot);
  for (const int signo : kCrashSignals) SetHandler(signo, OnCrash, SA_RESETHAND | SA_NODEFER, slot);
  installed = true;
}

void Uninstall() {
  resetLength = 0;
  haveSavedModes = false;
  if (!installed) return;
  for (const SavedHandler& saved : previous) sigaction(saved.signo, &saved.action, nullptr);
  installed = false;
}

void SetResetBytes(std::string_view bytes) {
  const std::size_t length = std::min(bytes.size(), kMaxResetBytes);
  // The length is 0 during the copy, so a crash in the middle of it writes no half-filled buffer.
  resetLength = 0;
  std::memcpy(resetBytes, bytes.data(), length);
  resetLength = length;
}

int TakeEndRequest() {
  const int signo = endRequest;
  endRequest = 0;
  return signo;
}

bool TakeResize() {
  const bool was = resized != 0;
  resized = 0;
  return was;
}

int WakeDescriptor() { return wakePipe[0]; }

void DrainWake() {
  char buffer[64];
  while (read(wakePipe[0], buffer, sizeof buffer) > 0) {
  }
}

}  // namespace pc::terminal::signals
