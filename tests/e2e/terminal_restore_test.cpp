// The terminal is usable again however a program ends: signals, a crash,
// the normal end; and a program's options never touch it.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include "harness/pty_session.h"

namespace {

// Once this text is on the screen the program has taken over the terminal, so a signal sent after
// it tests the restoring and not the start-up.
constexpr const char* kReady = "Esc twice in a row ends";

class EndBySignal : public ::testing::TestWithParam<int> {};

TEST_P(EndBySignal, LeavesTheTerminalRestored) {
  const int signo = GetParam();
  e2e::PtySession session(e2e::Launch("termcheck", {"--mute"}));
  ASSERT_TRUE(session.WaitForText(kReady)) << session.Screen();
  EXPECT_FALSE(session.TerminalState().mainScreen);
  EXPECT_FALSE(session.TerminalState().echo);
  session.Signal(signo);
  EXPECT_EQ(session.WaitForExit(), 128 + signo);
  const e2e::TerminalModes modes = session.TerminalState();
  EXPECT_TRUE(modes.echo);
  EXPECT_TRUE(modes.lineMode);
  EXPECT_TRUE(modes.signalKeys);
  EXPECT_TRUE(modes.asAtStart) << "every setting as before";
  EXPECT_TRUE(modes.mainScreen);
  EXPECT_TRUE(modes.cursorVisible);
}

// Every signal whose default action ends a process: those that ask for an
// end, and those of a crash.
INSTANTIATE_TEST_SUITE_P(Signals, EndBySignal,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE,
                                           SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSTKFLT, SIGRTMIN,
                                           SIGRTMAX, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP),
                         [](const auto& test) {
                           const char* name = sigabbrev_np(test.param);
                           return name != nullptr ? std::string(name) : "RT" + std::to_string(test.param);
                         });

// A program started by a hand-off has the end and suspend signals blocked
// (held for it through the start); it takes them back whatever the hand-off
// variable says: none (where the terminal had no name to give), another
// terminal's, or its own.
TEST(TerminalRestore, SignalsHeldByAHandOffComeBackWhateverItsVariableSays) {
  const std::vector<int> held{SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGTSTP};
  struct Case {
    const char* name;
    std::string variable;  // LEXOR_SCREEN_HANDED_OVER=...; empty: none
    bool here;
  };
  const Case cases[] = {
      {"no variable", "", false},
      {"another terminal's", "LEXOR_SCREEN_HANDED_OVER=/dev/pts/nowhere", false},
      {"its own terminal's", "", true},
  };
  const std::pair<const char*, int> ends[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"Ctrl+C", SIGINT}};
  for (const Case& c : cases) {
    for (const auto& [how, signo] : ends) {
      SCOPED_TRACE(std::string(c.name) + ", " + how);
      e2e::Launch launch("termcheck", {"--mute"});
      launch.Blocking(held);
      if (!c.variable.empty()) launch.Environment(c.variable);
      if (c.here) launch.HandedOverHere();
      e2e::PtySession session(launch);
      ASSERT_TRUE(session.WaitForPrompt(kReady)) << session.Screen();
      if (signo == SIGINT) {
        session.Send("\x03");
      } else {
        session.Signal(signo);
      }
      EXPECT_EQ(session.WaitForExit(e2e::milliseconds(2000)), 128 + signo);
      EXPECT_TRUE(session.TerminalState().Restored());
    }
  }
}

TEST(TerminalRestore, AfterTheNormalEndWithSound) {
  // Without --mute: whatever the audio system prints stays off the screen.
  e2e::PtySession session(e2e::Launch("termcheck"));
  ASSERT_TRUE(session.WaitForPrompt(kReady)) << session.Screen();
  session.Send("x");
  ASSERT_TRUE(session.WaitForPrompt("scan  45")) << session.Screen();
  session.Send("\x1b");
  ASSERT_TRUE(session.WaitForPrompt("scan   1")) << session.Screen();
  session.Send("\x1b");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_TRUE(session.TerminalState().Restored());
  EXPECT_EQ(session.Screen().find("ALSA"), std::string::npos) << session.Screen();
}

TEST(TerminalRestore, HelpAndBadOptionsLeaveTheTerminalAlone) {
  e2e::PtySession help(e2e::Launch("termcheck", {"--help"}));
  EXPECT_EQ(help.WaitForExit(), 0);
  EXPECT_NE(help.Output().find("Usage: termcheck"), std::string::npos) << help.Output();
  EXPECT_NE(help.Output().find("--mute"), std::string::npos) << help.Output();
  // The raw output is searched because the emulator consumes escape sequences and they would not
  // show in Screen().
  EXPECT_EQ(help.Output().find("\x1b["), std::string::npos) << "no escape sequences";

  e2e::PtySession bad(e2e::Launch("termcheck", {"--heap=lots"}));
  EXPECT_EQ(bad.WaitForExit(), 2);
  EXPECT_NE(bad.Output().find("--heap"), std::string::npos) << bad.Output();
  EXPECT_EQ(bad.Output().find("\x1b["), std::string::npos) << "no escape sequences";
}

TEST(TerminalRestore, SmallTerminalGetsANoticeUntilItIsLargeEnough) {
  // Size takes rows first, while the notice names columns first: 20 rows by 60 columns reads "60 x
  // 20".
  e2e::PtySession session(e2e::Launch("termcheck", {"--mute"}).Size(20, 60));
  ASSERT_TRUE(session.WaitForText("Please make the window larger")) << session.Screen();
  EXPECT_TRUE(session.WaitForText("60 x 20")) << session.Screen();
  session.Resize(25, 80);
  ASSERT_TRUE(session.WaitForText(kReady)) << session.Screen();
  EXPECT_EQ(session.Screen().find("Please make"), std::string::npos) << session.Screen();
  // One row too few is enough to bring the notice back, although the width still fits.
  session.Resize(24, 80);
  ASSERT_TRUE(session.WaitForText("Please make the window larger")) << session.Screen();
  // The program is ended while the notice is up, so restoring must work from that state too.
  session.Signal(SIGTERM);
  EXPECT_EQ(session.WaitForExit(), 128 + SIGTERM);
  EXPECT_TRUE(session.TerminalState().Restored());
}

}  // namespace
