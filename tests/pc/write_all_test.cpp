// The one write-all loop: every byte reaches a pipe however slowly it is
// read, a non-blocking descriptor included; a failure comes back as errno.
#include "pc/write_all.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <string>
#include <thread>

namespace {

// Runs pc::WriteAll against real descriptors: a pipe drained slowly by a second thread, a pipe
// without a reader, a full device and an invalid descriptor. Pipe owns both ends, and -1 marks one
// that a test has closed itself, so the destructor does not close that number again.
struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int ends[2];
    EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
    read = ends[0];
    write = ends[1];
  }
  ~Pipe() {
    if (read >= 0) close(read);
    if (write >= 0) close(write);
  }
};

TEST(WriteAll, EveryByteReachesASlowReaderBlockingOrNot) {
  // 1 MiB is far more than a pipe holds by default, so the writer meets a full pipe in both modes.
  const std::string bytes(1 << 20, 'x');
  for (const bool nonBlocking : {false, true}) {
    SCOPED_TRACE(nonBlocking ? "non-blocking" : "blocking");
    Pipe pipe;
    if (nonBlocking) fcntl(pipe.write, F_SETFL, fcntl(pipe.write, F_GETFL) | O_NONBLOCK);
    std::string got;
    std::thread reader([&] {
      char buffer[4096];
      ssize_t count = 0;
      while ((count = ::read(pipe.read, buffer, sizeof buffer)) > 0) {
        got.append(buffer, static_cast<std::size_t>(count));
        if (got.size() % (64 * 1024) < sizeof buffer) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
    EXPECT_EQ(pc::WriteAll(pipe.write, bytes), 0);
    // Gives the reader its end of file; without it the join below would wait forever.
    close(pipe.write);
    pipe.write = -1;
    reader.join();
    EXPECT_EQ(got.size(), bytes.size());
    EXPECT_EQ(got, bytes);
  }
}

TEST(WriteAll, AFailureIsItsErrno) {
  struct sigaction ignore {}, previous{};
  ignore.sa_handler = SIG_IGN;
  // With SIGPIPE at its default, the write would end the test program instead of failing with
  // EPIPE.
  sigaction(SIGPIPE, &ignore, &previous);
  {
    Pipe pipe;
    close(pipe.read);
    pipe.read = -1;
    EXPECT_EQ(pc::WriteAll(pipe.write, "nobody reads"), EPIPE);
  }
  sigaction(SIGPIPE, &previous, nullptr);
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (full >= 0) {
    EXPECT_EQ(pc::WriteAll(full, "no room"), ENOSPC);
    close(full);
  }
  EXPECT_EQ(pc::WriteAll(-1, "no descriptor"), EBADF);
  EXPECT_EQ(pc::WriteAll(-1, ""), 0) << "nothing to write";
}

}  // namespace
