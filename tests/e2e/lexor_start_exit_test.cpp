// LEXOR in a real terminal: from its title to the confirmed exit on the
// shipped data, the menu's slide, and the stop when the title file is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "harness/pty_session.h"
#include "tests/support/screen_test.h"

namespace {

using namespace std::chrono_literals;

// The title picture's last text row, written after everything above it.
constexpr const char* kTitleText = "Press any key to continue";
constexpr std::size_t kEffectSteps = 25 + 6;
constexpr std::size_t kScreenCells = 80 * 25;
constexpr const char* kHintLine = "Use \u2191\u2193 to move the highlight up and down. Press Enter to select.";

// A folder of its own with copies of the shipped files named.
void CopyShipped(const test_support::TemporaryDirectory& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names) folder.CopyShipped(name);
}

const std::vector<std::string> kLessonFiles{"LEXOR.SCN", "Spanish.src", "Spanish.phr", "Spanish.eng"};

TEST(LexorEndToEnd, TitleThenMenuThenConfirmedExit) {
  test_support::TemporaryDirectory folder;
  CopyShipped(folder, kLessonFiles);
  e2e::PtySession session(e2e::Launch("lexor", {"--mute"}).In(folder.Path()));
  ASSERT_TRUE(session.WaitForPrompt(kTitleText)) << session.Screen();
  EXPECT_NE(session.Row(3).find("Ubo Language Disks presents"), std::string::npos) << session.Screen();
  EXPECT_NE(session.Row(5).find("\u2588\u2588\u2588\u2588"), std::string::npos) << session.Screen();

  session.Send("x");
  ASSERT_TRUE(session.WaitForRowPrompt(25, kHintLine)) << session.Screen();
  EXPECT_EQ(session.Row(1).substr(0, 13), "Spanish Lexor");
  EXPECT_NE(session.Row(8).find("\u2554\u2550\u2550\u2550\u2550\u2550 Main Menu "), std::string::npos)
      << session.Screen();
  EXPECT_NE(session.Row(10).find(" Learn Spanish       "), std::string::npos);
  // The highlight: black on light grey.
  const e2e::Cell highlighted = session.CellAt(10, 30);
  EXPECT_EQ(highlighted.text, "L");
  EXPECT_EQ(highlighted.background, 7);

  session.Send("\x1b");
  ASSERT_TRUE(session.WaitForPrompt("Are you sure you want to exit?")) << session.Screen();
  session.Send("y");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_TRUE(session.TerminalState().Restored());
}

TEST(LexorEndToEnd, MissingTitleFileStopsWithRuntimeError2OnARestoredTerminal) {
  test_support::TemporaryDirectory folder;
  CopyShipped(folder, {"Spanish.src", "Spanish.phr", "Spanish.eng"});
  e2e::PtySession session(e2e::Launch("lexor", {"--mute"}).In(folder.Path()));
  EXPECT_EQ(session.WaitForExit(), 2);
  EXPECT_TRUE(session.TerminalState().Restored());
  EXPECT_NE(session.Screen().find("Runtime error 2 at "), std::string::npos) << session.Screen();
}

TEST(LexorEndToEnd, MenuSlidesAwayForTheTestInAboutHalfASecond) {
  test_support::TemporaryDirectory folder;
  CopyShipped(folder, kLessonFiles);
  e2e::PtySession session(e2e::Launch("lexor", {"--mute", "NT"}).In(folder.Path()));
  ASSERT_TRUE(session.WaitForRowText(25, kHintLine)) << session.Screen();
  ASSERT_TRUE(session.WaitUntilReady());
  const std::size_t before = session.Output().size();
  const auto start = std::chrono::steady_clock::now();
  session.Send("\x1b[B\r");  // Down, Enter: the test
  // The connector's arrow head ends the effect (25 steps of the slide, then
  // 6 of the line, one display frame each); the panel opens right of it.
  ASSERT_TRUE(session.WaitForRowText(11, "\u2550\u2550\u2550\u2550\u2550\u25BA")) << session.Screen();
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, 400ms);
  EXPECT_LT(took, 2000ms);
  EXPECT_TRUE(session.Row(8).starts_with("\u2592\u250C")) << session.Screen();
  // Redrawing the whole screen at every step would take at least one byte
  // per cell and step; only the moving box and the line are sent.
  const std::size_t sent = session.Output().size() - before;
  EXPECT_LT(sent, kEffectSteps * kScreenCells);
}

}  // namespace
