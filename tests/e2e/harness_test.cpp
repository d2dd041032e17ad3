// The harness's own promise: a program is ready for a key only once it
// waits for one, not when its text shows.
#include <gtest/gtest.h>

#include <chrono>

#include "harness/pty_session.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(PtySession, ReadyOnlyOnceTheProgramWaitsForAKey) {
  e2e::PtySession session(e2e::Launch("pc_probe", {"--mute"}));
  ASSERT_TRUE(session.WaitForPrompt("probe ready")) << session.Screen();
  EXPECT_TRUE(session.WaitsForAKey());

  // A second's delay: the text of the screen before stays, but the
  // program waits for the time, not for a key.
  const auto start = Clock::now();
  session.Send("d");
  EXPECT_TRUE(session.WaitForText("probe ready", 0ms));
  EXPECT_FALSE(session.WaitUntilReady(500ms)) << "ready during the delay";
  ASSERT_TRUE(session.WaitUntilReady());
  EXPECT_GE(Clock::now() - start, 1000ms);
  EXPECT_NE(session.Row(1).find("delay1000"), std::string::npos) << session.Screen();

  // A key the program takes at once: ready again once it has read it.
  for (int i = 0; i < 20; ++i) {
    session.Send("1");
    ASSERT_TRUE(session.WaitUntilReady(1000ms)) << i;
  }
  session.Send("\x1b");
  EXPECT_EQ(session.WaitForExit(), 0);
}

}  // namespace
