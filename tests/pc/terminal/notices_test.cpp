// Notices handed from a program to the one it starts: they reach the last
// program of the chain once each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "pc/terminal/notices.h"

namespace {

TEST(Notices, AreHandedOnToTheNextProgramOnce) {
  EXPECT_TRUE(pc::terminal::TakeHandedOnNotices().empty());
  const std::vector<std::string> notices = {"the log could not be written", "another: with a colon"};
  pc::terminal::HandOnNotices(notices);
  EXPECT_EQ(pc::terminal::TakeHandedOnNotices(), notices);
  EXPECT_TRUE(pc::terminal::TakeHandedOnNotices().empty()) << "taken, so shown once";
  pc::terminal::HandOnNotices({});
  EXPECT_TRUE(pc::terminal::TakeHandedOnNotices().empty());
}

TEST(Notices, ArePrintedOnceEachOnStandardError) {
  testing::internal::CaptureStderr();
  pc::terminal::PrintNotices("praxo", {"one", "two", "one"});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "praxo: one\npraxo: two\n");
}

}  // namespace
