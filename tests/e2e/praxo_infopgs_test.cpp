// The hand-off between the practice program and the information pages in a
// real terminal: praxo's menu item 3 starts infopgs, whose last page starts
// praxo again at its title.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "harness/pty_session.h"
#include "tests/support/screen_test.h"

namespace {

constexpr const char* kSpeedFactorPrompt = "To Change Your Factor Again Restart Program";
constexpr const char* kMenuPrompt = "Select by Number";
// The title stays 2.5 s before the speed factor is asked.
constexpr e2e::milliseconds kTitleTimeout{8000};
// At least this long (of the half second the hand-off keeps the screen,
// less what waiting for the text may have taken).
constexpr e2e::milliseconds kLoadingReadable{400};

// On a hand-off from `from` on, up to where `next` is first drawn: the
// screen was kept, neither left nor cleared, and the screen just before
// `next` showed `last` (the handing program's last text) where given.
void ExpectScreenKept(const e2e::PtySession& session, std::size_t from, std::string_view last,
                      std::string_view next) {
  const std::size_t nextAt = session.Output().find(next, from);
  ASSERT_NE(nextAt, std::string::npos) << next;
  const std::string between = session.Output().substr(from, nextAt - from);
  for (const char* change : {"\x1b[?1049", "\x1b[?47", "\x1b[2J"}) {
    EXPECT_EQ(between.find(change), std::string::npos) << "the screen is left or cleared before " << next;
  }
  bool mainScreen = true;
  const std::string screen = session.ScreenAfter(nextAt, &mainScreen);
  EXPECT_FALSE(mainScreen) << "the shell's screen shows before " << next;
  if (!last.empty()) {
    EXPECT_NE(screen.find(last), std::string::npos) << last << " is shown until " << next << "\n" << screen;
  }
}

// A folder of the practice program's files.
void CopyPracticeFiles(const test_support::TemporaryDirectory& folder) {
  for (const char* name : {"set1.lst", "set2.lst", "UNIT1.DAT"}) folder.CopyShipped(name);
}

TEST(PraxoInfopgs, InformationPagesHandBackToThePracticeTitle) {
  test_support::TemporaryDirectory folder;
  CopyPracticeFiles(folder);
  e2e::PtySession session(e2e::Launch("praxo", {"--mute"}).In(folder.Path()));
  ASSERT_TRUE(session.WaitForText("PALABROMATICOS")) << session.Screen();
  ASSERT_TRUE(session.WaitForPrompt(kSpeedFactorPrompt, kTitleTimeout)) << session.Screen();
  session.Send("0\r");
  ASSERT_TRUE(session.WaitForPrompt(kMenuPrompt)) << session.Screen();
  std::size_t handOff = session.Output().size();
  session.Send("3\r");

  ASSERT_TRUE(session.WaitForText("This program was designed under the premise")) << session.Screen();
  ExpectScreenKept(session, handOff, "", "This program was designed");
  EXPECT_FALSE(session.TerminalState().mainScreen);
  session.Send("\r");
  ASSERT_TRUE(session.WaitForPrompt("Enter go to start the program from DOS.")) << session.Screen();
  session.Send("\r");
  ASSERT_TRUE(session.WaitForPrompt("You can print the file ORDER for this form")) << session.Screen();
  handOff = session.Output().size();
  session.Send("\r");

  // praxo again, from its title: "Loading Program" stays until the title
  // is drawn over it, long enough to be read, and the shell's screen never
  // shows in between.
  ASSERT_TRUE(session.WaitForText("Loading Program")) << session.Screen();
  const auto loadingShown = std::chrono::steady_clock::now();
  ASSERT_TRUE(session.WaitForText("PALABROMATICOS")) << session.Screen();
  EXPECT_GE(std::chrono::steady_clock::now() - loadingShown, kLoadingReadable);
  ExpectScreenKept(session, handOff, "Loading Program", "PALABROMATICOS");
  EXPECT_FALSE(session.TerminalState().mainScreen);
  ASSERT_TRUE(session.WaitForPrompt(kSpeedFactorPrompt, kTitleTimeout)) << session.Screen();
  EXPECT_NE(session.Row(25).find("\xC3\xB1"), std::string::npos) << "ñ on F1 in the key row: " << session.Row(25);
  session.Send("0\r");
  ASSERT_TRUE(session.WaitForPrompt(kMenuPrompt)) << session.Screen();
  session.Send("1\r");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_TRUE(session.TerminalState().Restored());
}

// Steps through infopgs's three pages; the start of praxo that follows
// fails, and the program ends with the status given and the terminal as it
// was.
void PageThroughToAFailedStart(e2e::PtySession& session, int status) {
  for (int page = 0; page < 3; ++page) {
    ASSERT_TRUE(session.WaitForPrompt("Continue")) << session.Screen();
    session.Send("\r");
  }
  const auto code = session.WaitForExit();
  ASSERT_TRUE(code.has_value()) << session.Screen();
  EXPECT_EQ(*code, status);
  EXPECT_TRUE(session.TerminalState().Restored());
}

// infopgs hands its screen over, but praxo cannot start: its course folder
// is a file. praxo's one line must reach the shell's own screen, not stay on
// the kept one.
TEST(PraxoInfopgs, APraxoThatCannotStartGivesBackTheShellsScreen) {
  test_support::TemporaryDirectory folder;
  const std::filesystem::path dataHome = folder.Path() / "data-home";
  std::filesystem::create_directory(dataHome);
  folder.Write("data-home/lexor-spanish", "not a folder");
  e2e::PtySession session(
      e2e::Launch("infopgs", {"--mute"}).In(folder.Path()).Environment("XDG_DATA_HOME=" + dataHome.string()));
  PageThroughToAFailedStart(session, 1);
  EXPECT_NE(session.Screen().find("praxo: the course folder"), std::string::npos) << session.Screen();
}

TEST(PraxoInfopgs, InfopgsAloneSaysWhenPraxoIsMissing) {
  test_support::TemporaryDirectory folder;
  // A folder holding only infopgs: praxo is not beside it.
  const std::filesystem::path lonely = folder.Path() / "bin";
  std::filesystem::create_directory(lonely);
  std::filesystem::copy_file(e2e::BinaryDirectory() / "infopgs", lonely / "infopgs");
  e2e::PtySession session(e2e::Launch((lonely / "infopgs").string(), {"--mute"}).In(folder.Path()));
  // 127, as a shell says it cannot find a program: 2 is a wrong option.
  PageThroughToAFailedStart(session, 127);
  EXPECT_NE(session.Screen().find("PRAXO was not found"), std::string::npos) << session.Screen();
}

}  // namespace
