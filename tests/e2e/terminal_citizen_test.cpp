// The three programs as good citizens of the terminal: Ctrl+C and Ctrl+\ end
// them as Ctrl+Break ends a DOS program, a terminal that cannot place its
// cursor is refused, keys typed blind are thrown away, and each screen
// update reaches a terminal with synchronized output as one update.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "harness/pty_session.h"
#include "tests/support/screen_test.h"

namespace {

constexpr const char* kTermcheckReady = "Esc twice in a row ends";
constexpr int kTermcheckLastKeyRow = 22;
constexpr const char* kSpeedPrompt = "To Change Your Factor Again Restart Program";

// A program of the package, started where it finds its files, up to the
// first screen that waits for the learner.
struct ProgramCase {
  const char* program;
  std::vector<std::string> args;
  std::vector<std::string> files;
  const char* ready;  // on the screen once it waits
};

void PrintTo(const ProgramCase& program, std::ostream* out) { *out << program.program; }

const ProgramCase kPrograms[] = {
    {"lexor", {"--mute", "NT"}, {"LEXOR.SCN", "Spanish.src", "Spanish.phr", "Spanish.eng"}, "Press Enter to select"},
    {"praxo", {"--mute"}, {"set1.lst", "UNIT1.DAT"}, "PALABROMATICOS"},  // in the pause after the title
    {"infopgs", {"--mute"}, {}, "Press Enter to Continue"},
};

class EachProgram : public ::testing::TestWithParam<ProgramCase> {
 protected:
  e2e::Launch Program() const {
    for (const std::string& name : GetParam().files) folder_.CopyShipped(name);
    return e2e::Launch(GetParam().program, GetParam().args).In(folder_.Path());
  }
  test_support::TemporaryDirectory folder_;
};

// Ctrl+C, Ctrl+\ (and a break, which the terminal turns into SIGINT) end
// the program at once with the terminal as it was: a shell sees 130 (131).
TEST_P(EachProgram, CtrlCAndCtrlBackslashEndIt) {
  for (const auto& [key, signo] : {std::pair{"\x03", SIGINT}, std::pair{"\x1c", SIGQUIT}}) {
    e2e::PtySession session(Program());
    ASSERT_TRUE(session.WaitForText(GetParam().ready)) << session.Screen();
    const e2e::TerminalModes running = session.TerminalState();
    EXPECT_TRUE(running.signalKeys && running.breakInterrupts && !running.echo && !running.lineMode);
    session.Send(key);
    EXPECT_EQ(session.WaitForExit(), 128 + signo) << session.Screen();
    const e2e::TerminalModes modes = session.TerminalState();
    EXPECT_TRUE(modes.Restored());
    EXPECT_TRUE(modes.asAtStart) << "stty shows every setting as before";
  }
}

TEST_P(EachProgram, ATerminalThatCannotPlaceItsCursorIsRefused) {
  e2e::PtySession session(Program().Term("dumb"));
  EXPECT_EQ(session.WaitForExit(), 1);
  EXPECT_NE(session.Output().find("the terminal type \"dumb\" cannot place its cursor"), std::string::npos)
      << session.Output();
  EXPECT_EQ(session.Output().find('\x1b'), std::string::npos) << "no control strings for it";
  EXPECT_TRUE(session.TerminalState().Restored());
}

INSTANTIATE_TEST_SUITE_P(Programs, EachProgram, ::testing::ValuesIn(kPrograms),
                         [](const auto& test) { return std::string(test.param.program); });

// Keys typed while the notice shows never reach the program: nobody could
// see what they did.
TEST(BlindKeys, KeysTypedWhileTheTerminalIsTooSmallAreThrownAway) {
  e2e::PtySession session(e2e::Launch("termcheck", {"--mute"}).Size(20, 60));
  ASSERT_TRUE(session.WaitForPrompt("Please make the window larger")) << session.Screen();
  session.Send("x\x1b[A");
  ASSERT_TRUE(session.WaitUntilReady());
  session.Resize(25, 80);
  ASSERT_TRUE(session.WaitForPrompt(kTermcheckReady)) << session.Screen();
  EXPECT_EQ(session.Screen().find("scan"), std::string::npos) << session.Screen();
  session.Send("y");
  ASSERT_TRUE(session.WaitForRowPrompt(kTermcheckLastKeyRow, "scan  21")) << session.Screen();
  EXPECT_EQ(session.Row(kTermcheckLastKeyRow + 1).find("scan"), std::string::npos) << session.Screen();
  session.Send("\x1b\x1b");
  EXPECT_EQ(session.WaitForExit(), 0);
}

TEST(BlindKeys, APracticeEntryTypedBlindIsNotTaken) {
  test_support::TemporaryDirectory folder;
  folder.CopyShipped("set1.lst");
  e2e::PtySession session(e2e::Launch("praxo", {"--mute"}).In(folder.Path()));
  ASSERT_TRUE(session.WaitForText(kSpeedPrompt, e2e::milliseconds(8000))) << session.Screen();
  session.Resize(20, 60);
  ASSERT_TRUE(session.WaitForPrompt("Please make the window larger")) << session.Screen();
  session.Send("0\r4\r");
  ASSERT_TRUE(session.WaitUntilReady());
  session.Resize(25, 80);
  ASSERT_TRUE(session.WaitForPrompt(kSpeedPrompt)) << session.Screen();
  EXPECT_EQ(session.Screen().find("Select by Number"), std::string::npos) << "still the first question\n"
                                                                          << session.Screen();
  session.Send("\x03");
  EXPECT_EQ(session.WaitForExit(), 128 + SIGINT);
}

// A terminal type whose terminfo entry names synchronized output (Sync),
// compiled into a folder of the test's own.
class SynchronizedTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string source = (folder_.Path() / "sync.ti").string();
    std::ofstream(source) << "xterm-sync|xterm with synchronized output,\n"
                             "\tSync=\\E[?2026%?%p1%{1}%-%tl%eh%;,\n"
                             "\tuse=xterm-256color,\n";
    const std::string compile = "tic -x -o '" + folder_.Path().string() + "' '" + source + "' 2>/dev/null";
    if (std::system(compile.c_str()) != 0) GTEST_SKIP() << "tic cannot compile a terminfo entry here";
  }
  e2e::Launch Termcheck() const {
    return e2e::Launch("termcheck", {"--mute"}).Term("xterm-sync").Environment("TERMINFO=" + folder_.Path().string());
  }
  test_support::TemporaryDirectory folder_;
};

TEST_F(SynchronizedTerminal, EveryScreenUpdateIsOneSynchronizedUpdate) {
  constexpr std::string_view kBegin = "\x1b[?2026h", kEnd = "\x1b[?2026l";
  e2e::PtySession session(Termcheck());
  ASSERT_TRUE(session.WaitForPrompt(kTermcheckReady)) << session.Screen();
  for (const char* key : {"a", "b", "\x1b[A"}) session.Send(key);
  ASSERT_TRUE(session.WaitForRowPrompt(kTermcheckLastKeyRow, "scan  72")) << session.Screen();
  session.Send("\x1b\x1b");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_TRUE(session.TerminalState().Restored());

  // Take out every update: what is left is only the way into and out of
  // the full-screen mode, no text of the screen.
  std::string outside;
  int updates = 0;
  const std::string& output = session.Output();
  for (std::size_t at = 0; at < output.size();) {
    const std::size_t begin = output.find(kBegin, at);
    outside += output.substr(at, begin == std::string::npos ? std::string::npos : begin - at);
    if (begin == std::string::npos) break;
    const std::size_t end = output.find(kEnd, begin);
    ASSERT_NE(end, std::string::npos) << "an update that never ends";
    ASSERT_EQ(output.find(kBegin, begin + 1), output.find(kBegin, end)) << "updates never nest";
    ++updates;
    at = end + kEnd.size();
  }
  EXPECT_GE(updates, 4);
  EXPECT_EQ(outside.find("termcheck"), std::string::npos) << outside;
  EXPECT_EQ(outside.find("scan"), std::string::npos) << outside;
}

TEST(UnsynchronizedTerminal, GetsNoSynchronizedOutput) {
  e2e::PtySession session(e2e::Launch("termcheck", {"--mute"}));
  ASSERT_TRUE(session.WaitForPrompt(kTermcheckReady)) << session.Screen();
  session.Send("\x1b\x1b");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_EQ(session.Output().find("\x1b[?2026"), std::string::npos);
}

}  // namespace
