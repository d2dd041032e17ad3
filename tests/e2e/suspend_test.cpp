// Ctrl+Z under a shell with job control: the program stops with the
// terminal given back as it was, and fg brings it back with its whole
// screen. The shell is dash, which (unlike bash) leaves the terminal's
// modes as a stopped program left them, so that the test sees them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "harness/pty_session.h"
#include "tests/support/screen_test.h"

namespace {

constexpr const char* kShell = "/bin/dash";
constexpr const char* kSpeedPrompt = "To Change Your Factor Again Restart Program";
constexpr e2e::milliseconds kTitleTimeout{8000};
// xterm-256color's keypad modes (smkx, rmkx).
constexpr std::string_view kKeypadOn = "\x1b[?1h\x1b=", kKeypadOff = "\x1b[?1l\x1b>";

TEST(Suspend, CtrlZStopsWithTheTerminalRestoredAndFgDrawsItAllAgain) {
  if (access(kShell, X_OK) != 0) GTEST_SKIP() << "no " << kShell;
  test_support::TemporaryDirectory folder;
  folder.CopyShipped("set1.lst");
  const std::string praxo = (e2e::BinaryDirectory() / "praxo").string();
  e2e::PtySession shell(e2e::Launch(kShell, {"-i"}).In(folder.Path()).Environment("PS1=$ "));
  ASSERT_TRUE(shell.WaitForPrompt("$ ")) << shell.Screen();
  shell.Send("stty -g > modes; '" + praxo + "' --mute\r");
  ASSERT_TRUE(shell.WaitForPrompt(kSpeedPrompt, kTitleTimeout)) << shell.Screen();
  EXPECT_FALSE(shell.TerminalState().mainScreen);

  shell.Send("\x1a");
  ASSERT_TRUE(shell.WaitForPrompt("Stopped")) << shell.Screen();
  EXPECT_TRUE(shell.TerminalState().mainScreen);
  EXPECT_TRUE(shell.TerminalState().cursorVisible);
  EXPECT_GT(shell.Output().rfind(kKeypadOff), shell.Output().rfind(kKeypadOn)) << "the keypad as it was";
  shell.Send("stty -g | cmp -s - modes && echo modes-as-before\r");
  ASSERT_TRUE(shell.WaitForPrompt("modes-as-before")) << shell.Screen();

  shell.Send("fg\r");
  // The alternate screen starts empty: what shows is drawn anew.
  ASSERT_TRUE(shell.WaitForText(kSpeedPrompt)) << shell.Screen();
  EXPECT_TRUE(shell.WaitForRowPrompt(25, "F1 \u00f1")) << shell.Screen();
  EXPECT_FALSE(shell.TerminalState().mainScreen);
  EXPECT_GT(shell.Output().rfind(kKeypadOn), shell.Output().rfind(kKeypadOff)) << "the keypad's mode again";
  shell.Send("0\r");
  ASSERT_TRUE(shell.WaitForPrompt("Select by Number")) << "it goes on\n" << shell.Screen();

  shell.Send("\x03");
  ASSERT_TRUE(shell.WaitUntilReady()) << "the shell again\n" << shell.Screen();
  EXPECT_TRUE(shell.TerminalState().mainScreen);
  shell.Send("echo status=$?\r");
  ASSERT_TRUE(shell.WaitForPrompt("status=130")) << shell.Screen();
  shell.Send("stty -g | cmp -s - modes && echo modes-again\r");
  ASSERT_TRUE(shell.WaitForPrompt("modes-again")) << shell.Screen();
  shell.Send("exit\r");
  EXPECT_EQ(shell.WaitForExit(), 0);
}

}  // namespace
