// The signal handlers: which signals end a program, and what a handler
// leaves for the front end's next wait.
#include "pc/terminal/signals.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <csignal>
#include <set>
#include <string>

namespace pc::terminal {
namespace {

std::string NameOf(int signo) {
  const char* name = sigabbrev_np(signo);
  return name != nullptr ? name : "signal " + std::to_string(signo);
}

bool Readable(int descriptor) {
  pollfd wake{descriptor, POLLIN, 0};
  return poll(&wake, 1, 0) == 1;
}

// Every signal whose default action ends the process is handled, either as
// a request to end or as a crash; only those whose default stops, goes on
// or does nothing, and the two nobody can catch, are left alone.
TEST(Signals, EverySignalThatEndsAProcessIsHandled) {
  const std::set<int> leftAlone{SIGKILL, SIGSTOP, SIGCHLD, SIGCONT, SIGURG, SIGWINCH, SIGTSTP, SIGTTIN, SIGTTOU};
  std::set<int> handled;
  for (const int signo : signals::EndSignals()) EXPECT_TRUE(handled.insert(signo).second) << NameOf(signo);
  for (const int signo : signals::CrashSignals()) EXPECT_TRUE(handled.insert(signo).second) << NameOf(signo);
  for (int signo = 1; signo < NSIG; ++signo) {
    if (signo > SIGSYS && signo < SIGRTMIN) continue;  // kept by the C library for itself
    EXPECT_NE(handled.contains(signo), leftAlone.contains(signo)) << NameOf(signo);
  }
}

class SignalHandlers : public ::testing::Test {
 protected:
  void SetUp() override { signals::Install(); }
  void TearDown() override {
    signals::Uninstall();
    signals::DrainWake();
  }
};

TEST_F(SignalHandlers, AnEndSignalIsNotedAndWakesTheWait) {
  for (const int signo : {SIGINT, SIGQUIT, SIGUSR1, SIGALRM, SIGPIPE, SIGXCPU, SIGRTMIN, SIGRTMAX}) {
    signals::DrainWake();
    raise(signo);
    EXPECT_TRUE(Readable(signals::WakeDescriptor())) << NameOf(signo);
    EXPECT_EQ(signals::TakeEndRequest(), signo) << NameOf(signo);
    EXPECT_EQ(signals::TakeEndRequest(), 0) << "taken once";
  }
}

TEST_F(SignalHandlers, CtrlZAsksForASuspendAndContinuingIsNoted) {
  raise(SIGTSTP);
  EXPECT_TRUE(Readable(signals::WakeDescriptor()));
  EXPECT_TRUE(signals::TakeSuspendRequest());
  EXPECT_FALSE(signals::TakeSuspendRequest());
  raise(SIGCONT);
  EXPECT_TRUE(signals::TakeContinued());
  EXPECT_FALSE(signals::TakeContinued());
  EXPECT_EQ(signals::TakeEndRequest(), 0);
}

// A program that starts another holds the signals back; the next one gets
// them once its handlers are there.
TEST_F(SignalHandlers, HeldSignalsWaitForTheRelease) {
  signals::HoldForNextProgram();
  raise(SIGINT);
  raise(SIGTSTP);
  EXPECT_EQ(signals::TakeEndRequest(), 0);
  EXPECT_FALSE(signals::TakeSuspendRequest());
  signals::ReleaseHeld();
  EXPECT_EQ(signals::TakeEndRequest(), SIGINT);
  EXPECT_TRUE(signals::TakeSuspendRequest());
}

TEST(Signals, ASignalIgnoredAtTheStartStaysIgnored) {
  signal(SIGUSR2, SIG_IGN);
  signals::Install();
  raise(SIGUSR2);
  EXPECT_EQ(signals::TakeEndRequest(), 0) << "as under nohup";
  signals::Uninstall();
  struct sigaction after {};
  sigaction(SIGUSR2, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
  signal(SIGUSR2, SIG_DFL);
}

TEST(Signals, UninstallPutsTheEarlierHandlersBack) {
  signal(SIGUSR1, SIG_DFL);
  signals::Install();
  struct sigaction during {};
  sigaction(SIGUSR1, nullptr, &during);
  EXPECT_NE(during.sa_handler, SIG_DFL);
  signals::Uninstall();
  struct sigaction after {};
  sigaction(SIGUSR1, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_DFL);
}

}  // namespace
}  // namespace pc::terminal
