// The hand-off between the practice program and the information pages in a
// real terminal: praxo's menu item 3 starts infopgs, whose last page starts
// praxo again at its title.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/support/pty_session.h"
#include "tests/support/screen_test.h"

namespace {

constexpr const char* kSpeedFactorPrompt = "To Change Your Factor Again Restart Program";
constexpr const char* kMenuPrompt = "Select by Number";
// The title stays 2.5 s before the speed factor is asked.
constexpr e2e::milliseconds kTitleTimeout{8000};

// A folder of the practice program's files.
void CopyPracticeFiles(const test_support::TemporaryDirectory& folder) {
  for (const char* name : {"set1.lst", "set2.lst", "UNIT1.DAT"}) folder.CopyShipped(name);
}

TEST(PraxoInfopgs, InformationPagesHandBackToThePracticeTitle) {
  test_support::TemporaryDirectory folder;
  CopyPracticeFiles(folder);
  e2e::PtySession session(e2e::Launch("praxo", {"--mute"}).In(folder.Path()));
  ASSERT_TRUE(session.WaitForText("PALABROMATICOS")) << session.Screen();
  ASSERT_TRUE(session.WaitForText(kSpeedFactorPrompt, kTitleTimeout)) << session.Screen();
  session.Send("0\r");
  ASSERT_TRUE(session.WaitForText(kMenuPrompt)) << session.Screen();
  session.Send("3\r");

  ASSERT_TRUE(session.WaitForText("This program was designed under the premise")) << session.Screen();
  session.Send("\r");
  ASSERT_TRUE(session.WaitForText("Enter go to start the program from DOS.")) << session.Screen();
  session.Send("\r");
  ASSERT_TRUE(session.WaitForText("You can print the file ORDER for this form")) << session.Screen();
  session.Send("\r");

  // praxo again, from its title: the function-key row and the question.
  ASSERT_TRUE(session.WaitForText("PALABROMATICOS")) << session.Screen();
  ASSERT_TRUE(session.WaitForText(kSpeedFactorPrompt, kTitleTimeout)) << session.Screen();
  EXPECT_NE(session.Row(25).find("\xC3\xB1"), std::string::npos) << "ñ on F1 in the key row: " << session.Row(25);
  session.Send("0\r");
  ASSERT_TRUE(session.WaitForText(kMenuPrompt)) << session.Screen();
  session.Send("1\r");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_TRUE(session.TerminalState().Restored());
}

TEST(PraxoInfopgs, InfopgsAloneSaysWhenPraxoIsMissing) {
  test_support::TemporaryDirectory folder;
  // A folder holding only infopgs: praxo is not beside it.
  const std::filesystem::path lonely = folder.Path() / "bin";
  std::filesystem::create_directory(lonely);
  std::filesystem::copy_file(e2e::BinaryDirectory() / "infopgs", lonely / "infopgs");
  e2e::PtySession session(e2e::Launch((lonely / "infopgs").string(), {"--mute"}).In(folder.Path()));
  for (int page = 0; page < 3; ++page) {
    ASSERT_TRUE(session.WaitForText("Continue")) << session.Screen();
    session.WaitForQuiet(e2e::milliseconds(50));
    session.Send("\r");
    session.WaitForQuiet(e2e::milliseconds(50));
  }
  const auto code = session.WaitForExit();
  ASSERT_TRUE(code.has_value()) << session.Screen();
  EXPECT_NE(*code, 0);
  EXPECT_TRUE(session.TerminalState().Restored());
  EXPECT_NE(session.Screen().find("PRAXO was not found"), std::string::npos) << session.Screen();
}

}  // namespace
