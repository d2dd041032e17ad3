// A folder named by --data stays the folder through the hand-off: praxo
// starts infopgs, whose last page starts praxo again, still on that folder
// although the folder it was started in holds a practice set of its own.
#include <gtest/gtest.h>

#include <string>

#include "harness/pty_session.h"
#include "tests/support/screen_test.h"

namespace {

constexpr const char* kSpeedFactorPrompt = "To Change Your Factor Again Restart Program";
constexpr const char* kMenuPrompt = "Select by Number";
constexpr e2e::milliseconds kTitleTimeout{8000};

TEST(DataFolder, TheHandOffToTheInformationPagesAndBackKeepsIt) {
  test_support::TemporaryDirectory started, named;
  started.Write("set1.lst", "Unit 1 In The Current Folder\r\n");
  named.Write("set1.lst", "Unit 1 In The Named Folder\r\n");
  e2e::PtySession session(e2e::Launch("praxo", {"--mute", "--data", named.Path().string()}).In(started.Path()));
  ASSERT_TRUE(session.WaitForPrompt(kSpeedFactorPrompt, kTitleTimeout)) << session.Screen();
  session.Send("0\r");
  ASSERT_TRUE(session.WaitForPrompt(kMenuPrompt)) << session.Screen();
  session.Send("3\r");
  for (const char* page : {"This program was designed under the premise", "Enter go to start the program from DOS.",
                           "You can print the file ORDER for this form"}) {
    ASSERT_TRUE(session.WaitForPrompt(page)) << session.Screen();
    session.Send("\r");
  }
  ASSERT_TRUE(session.WaitForPrompt(kSpeedFactorPrompt, kTitleTimeout)) << session.Screen();
  session.Send("0\r");
  ASSERT_TRUE(session.WaitForPrompt(kMenuPrompt)) << session.Screen();
  session.Send("4\r");
  ASSERT_TRUE(session.WaitForPrompt("Select Set Number 1 or 2")) << session.Screen();
  session.Send("1\r");
  ASSERT_TRUE(session.WaitForPrompt("Accented Upper Case Are NOT Used")) << session.Screen();
  session.Send("\r");
  ASSERT_TRUE(session.WaitForPrompt("Select 1 Thru 40 or Enter esc")) << session.Screen();
  EXPECT_NE(session.Screen().find("Unit 1 In The Named Folder"), std::string::npos) << session.Screen();
  session.Send("esc\r");
  ASSERT_TRUE(session.WaitForPrompt(kMenuPrompt)) << session.Screen();
  session.Send("1\r");
  EXPECT_EQ(session.WaitForExit(), 0);
}

}  // namespace
