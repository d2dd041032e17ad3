// Ctrl+Z under a shell with job control: the program stops with the
// terminal given back as it was, and fg brings it back with its whole
// screen. The shell is dash, which (unlike bash) leaves the terminal's
// modes as a stopped program left them, so that the test sees them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "harness/pty_session.h"
#include "tests/support/screen_test.h"

namespace {

constexpr const char* kShell = "/bin/dash";
constexpr const char* kSpeedPrompt = "To Change Your Factor Again Restart Program";
constexpr e2e::milliseconds kTitleTimeout{8000};

TEST(Suspend, CtrlZStopsWithTheTerminalRestoredAndFgDrawsItAllAgain) {
  if (access(kShell, X_OK) != 0) GTEST_SKIP() << "no " << kShell;
  test_support::TemporaryDirectory folder;
  folder.CopyShipped("set1.lst");
  const std::string praxo = (e2e::BinaryDirectory() / "praxo").string();
  e2e::PtySession shell(e2e::Launch(kShell, {"-i"}).In(folder.Path()).Environment("PS1=$ "));
  ASSERT_TRUE(shell.WaitForText("$ ")) << shell.Screen();
  shell.Send("stty -g > modes; '" + praxo + "' --mute\r");
  ASSERT_TRUE(shell.WaitForText(kSpeedPrompt, kTitleTimeout)) << shell.Screen();
  EXPECT_FALSE(shell.TerminalState().mainScreen);

  shell.Send("\x1a");
  ASSERT_TRUE(shell.WaitForText("Stopped")) << shell.Screen();
  EXPECT_TRUE(shell.TerminalState().mainScreen);
  EXPECT_TRUE(shell.TerminalState().cursorVisible);
  shell.Send("stty -g | cmp -s - modes && echo modes-as-before\r");
  ASSERT_TRUE(shell.WaitForText("modes-as-before")) << shell.Screen();

  shell.Send("fg\r");
  // The alternate screen starts empty: what shows is drawn anew.
  ASSERT_TRUE(shell.WaitForText(kSpeedPrompt)) << shell.Screen();
  EXPECT_TRUE(shell.WaitForRowText(25, "F1 \u00f1")) << shell.Screen();
  EXPECT_FALSE(shell.TerminalState().mainScreen);
  shell.Send("0\r");
  ASSERT_TRUE(shell.WaitForText("Select by Number")) << "it goes on\n" << shell.Screen();

  shell.Send("\x03");
  shell.WaitForQuiet(e2e::milliseconds(100));
  EXPECT_TRUE(shell.TerminalState().mainScreen);
  shell.Send("echo status=$?\r");
  ASSERT_TRUE(shell.WaitForText("status=130")) << shell.Screen();
  shell.Send("stty -g | cmp -s - modes && echo modes-again\r");
  ASSERT_TRUE(shell.WaitForText("modes-again")) << shell.Screen();
  shell.Send("exit\r");
  EXPECT_EQ(shell.WaitForExit(), 0);
}

}  // namespace
