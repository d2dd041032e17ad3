// How a program ends in the terminal: a run-time error printed once the
// terminal is back, and the start of the next program in its place.
#include <gtest/gtest.h>

#include <string>

#include "harness/pty_session.h"

namespace {

constexpr const char* kProbeReady = "probe ready";
constexpr const char* kTermcheckReady = "Esc twice in a row ends";

TEST(ProgramEnd, RunTimeErrorIsPrintedOnTheRestoredTerminal) {
  e2e::PtySession session(e2e::Launch("pc_probe", {"--mute"}));
  ASSERT_TRUE(session.WaitForPrompt(kProbeReady)) << session.Screen();
  session.Send("e");
  EXPECT_EQ(session.WaitForExit(), 5);
  EXPECT_TRUE(session.TerminalState().Restored());
  const std::string& output = session.Output();
  const std::size_t leftFullScreen = output.rfind("\x1b[?1049l");
  ASSERT_NE(leftFullScreen, std::string::npos);
  EXPECT_NE(output.find("Runtime error 5 at ", leftFullScreen), std::string::npos) << output.substr(leftFullScreen);
  EXPECT_NE(session.Screen().find("Runtime error 5 at "), std::string::npos) << session.Screen();
}

TEST(ProgramEnd, NextProgramStartsInPlaceWithTheSameOptions) {
  e2e::PtySession session(e2e::Launch("pc_probe", {"--mute", "--mono"}));
  ASSERT_TRUE(session.WaitForPrompt(kProbeReady)) << session.Screen();
  session.Send("s");
  ASSERT_TRUE(session.WaitForPrompt(kTermcheckReady)) << session.Screen();
  // termcheck got --mono: blue on blue is underlined, in no colour.
  const e2e::Cell cell = session.CellAt(5, 46);
  EXPECT_TRUE(cell.underline);
  EXPECT_NE(cell.foreground, 4);
  EXPECT_NE(cell.background, 4);
  session.Send("\x1b\x1b");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_TRUE(session.TerminalState().Restored());
}

TEST(ProgramEnd, MissingProgramComesBackAsError2) {
  e2e::PtySession session(e2e::Launch("pc_probe", {"--mute"}));
  ASSERT_TRUE(session.WaitForPrompt(kProbeReady)) << session.Screen();
  session.Send("n");
  EXPECT_TRUE(session.WaitForRowPrompt(1, "start error 2")) << session.Screen();
  session.Send("\x1b");
  EXPECT_EQ(session.WaitForExit(), 0);
}

}  // namespace
