#include "tests/support/replace_pause.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

namespace test_support {
namespace {

constexpr std::string_view kPausedLine = "paused\n";
constexpr auto kReleaseTries = 2000;
constexpr std::chrono::milliseconds kReleaseRetry{1};

}  // namespace

ReplacePause::ReplacePause() {
  if (::mkfifo(Path().c_str(), 0600) != 0) throw std::runtime_error("cannot make the pause FIFO");
  // Opened without waiting, so that the service's opening for writing finds
  // a reader at once.
  reader_ = ::open(Path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

ReplacePause::~ReplacePause() {
  if (reader_ >= 0) ::close(reader_);
}

std::string ReplacePause::Path() const { return (folder_.Path() / "pause").string(); }

bool ReplacePause::Paused(std::chrono::milliseconds wait) {
  if (heard_.find(kPausedLine) != std::string::npos) return true;
  if (reader_ < 0) return false;
  pollfd ready{reader_, POLLIN, 0};
  if (::poll(&ready, 1, static_cast<int>(wait.count())) <= 0) return false;
  char buffer[64];
  const ssize_t got = ::read(reader_, buffer, sizeof buffer);
  if (got > 0) heard_.append(buffer, static_cast<std::size_t>(got));
  return heard_.find(kPausedLine) != std::string::npos;
}

bool ReplacePause::Release() {
  // The service now waits to read; with the test's own reader gone, a
  // writer can only open once the service's reader is there.
  if (reader_ >= 0) ::close(reader_);
  reader_ = -1;
  for (int attempt = 0; attempt < kReleaseTries; ++attempt) {
    const int writer = ::open(Path().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) {
      ::close(writer);
      return true;
    }
    if (errno != ENXIO) return false;
    std::this_thread::sleep_for(kReleaseRetry);
  }
  return false;
}

}  // namespace test_support
