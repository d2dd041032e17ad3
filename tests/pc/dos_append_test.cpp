// Appending a line to a file (the progress log's service): whole lines in
// one write, a header for a new file, and nothing written where the disk
// or the file does not allow it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "pc/clock.h"
#include "pc/dos.h"
#include "tests/support/screen_test.h"
#include "tests/support/write_limit.h"

namespace {

namespace dos = pc::dos;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DosAppend : public test_support::ScreenTest {};

TEST_F(DosAppend, ANewFileBeginsWithTheHeaderAndEachLineFollows) {
  // A result of 0 means success; other results are DOS error codes. The line and the header are
  // passed without a line end, which AppendLine adds.
  EXPECT_EQ(dos::AppendLine("LOG.TSV", "one", "head"), 0);
  EXPECT_EQ(dos::AppendLine("LOG.TSV", "two", "head"), 0);
  EXPECT_EQ(Files().Read("LOG.TSV"), "head\none\ntwo\n");
  EXPECT_EQ(dos::AppendLine("log.tsv", "three", "head"), 0) << "names have no case";
  EXPECT_EQ(Files().Read("LOG.TSV"), "head\none\ntwo\nthree\n");
  // Had the lower-case name made a file of its own, a second name would show up here.
  EXPECT_EQ(Files().Names(), std::set<std::string>{"LOG.TSV"});
}

TEST_F(DosAppend, ALineCutShortBeforeIsEndedSoTheNewLineStandsWhole) {
  // An unfinished "hal" gets its line end first; otherwise the file would hold "halnew". The
  // header depends on the file being empty, not on its being missing.
  const struct {
    const char* name;
    const char* before;
    const char* after;
  } cases[] = {
      {"an empty file gets the header", "", "head\nnew\n"},
      {"a line cut short", "head\nold\nhal", "head\nold\nhal\nnew\n"},
      {"a whole last line", "head\nold\n", "head\nold\nnew\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Files().Write("LOG.TSV", c.before);
    EXPECT_EQ(dos::AppendLine("LOG.TSV", "new", "head"), 0);
    EXPECT_EQ(Files().Read("LOG.TSV"), c.after);
  }
}

TEST_F(DosAppend, WhatCannotBeWrittenLeavesEverythingAsItWas) {
  const std::string before = "head\n" + std::string(200, 'x') + "\n";
  {
    SCOPED_TRACE("a full disk: the part written is taken back");
    Files().Write("LOG.TSV", before);
    // The file has 206 bytes and may grow to 216, so only 10 of the new line's 101 bytes fit. The
    // limit lasts to the end of this block, so the comparison after it runs without one.
    test_support::WriteLimit full(before.size() + 10);
    EXPECT_EQ(dos::AppendLine("LOG.TSV", std::string(100, 'y'), "head"), dos::error::kWriteFailure);
  }
  EXPECT_EQ(Files().Read("LOG.TSV"), before);

  const fs::path log = Files().Path() / "LOG.TSV";
  {
    SCOPED_TRACE("a read-only file, whoever runs the program");
    // Root may write to a file whatever its mode, so when the tests run as root the refusal has to
    // come from a look at the permission bits.
    fs::permissions(log, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(dos::AppendLine("LOG.TSV", "new", "head"), dos::error::kAccessDenied);
    EXPECT_EQ(Files().Read("LOG.TSV"), before);
    fs::permissions(log, fs::perms::owner_write, fs::perm_options::add);
  }
  {
    SCOPED_TRACE("a link is not followed");
    test_support::TemporaryDirectory elsewhere;
    elsewhere.Write("target", "keep\n");
    fs::remove(log);
    fs::create_symlink(elsewhere.Path() / "target", log);
    EXPECT_EQ(dos::AppendLine("LOG.TSV", "new", "head"), dos::error::kAccessDenied);
    EXPECT_EQ(elsewhere.Read("target"), "keep\n");
    // The link must go before its target's folder does at the end of the block, and the next case
    // needs a folder without LOG.TSV.
    fs::remove(log);
  }
  {
    SCOPED_TRACE("a folder without write permission is a write-protected disk");
    // Kept so that the permissions can be put back right after the call: the FIFO below is made in
    // this same folder.
    const fs::perms folder = fs::status(Files().Path()).permissions();
    fs::permissions(Files().Path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // With LOG.TSV gone, this tries the making of a new file, where the cases above had something
    // at that name.
    EXPECT_EQ(dos::AppendLine("LOG.TSV", "new", "head"), dos::error::kAccessDenied);
    fs::permissions(Files().Path(), folder);
    EXPECT_FALSE(Files().Exists("LOG.TSV"));
  }
  {
    SCOPED_TRACE("a name that is not a plain file name");
    EXPECT_EQ(dos::AppendLine("../LOG.TSV", "new", "head"), dos::error::kPathNotFound);
    // Opening a FIFO for writing normally waits for a reader, and there is none here, so
    // AppendLine has to refuse it without getting stuck.
    ASSERT_EQ(::mkfifo((Files().Path() / "PIPE").c_str(), 0644), 0);
    EXPECT_EQ(dos::AppendLine("PIPE", "new", "head"), dos::error::kAccessDenied) << "only plain files are files";
  }
}

TEST_F(DosAppend, NoticesReachTheFrontEndOnceEachAfterTheEnd) {
  const pc::RunResult result = Machine().Run([](const std::vector<std::string>&) {
    dos::LeaveNotice("the log could not be written");
    dos::LeaveNotice("something else");
    // The same words as the first notice: the repeat is dropped and the first keeps its place in
    // the order.
    dos::LeaveNotice("the log could not be written");
    return 0;
  });
  EXPECT_EQ(result.notices, (std::vector<std::string>{"the log could not be written", "something else"}));
  EXPECT_EQ(result.message, "") << "nothing on the screen or the console";
}

TEST_F(DosAppend, TheDateMovesOnAtMidnight) {
  const struct {
    const char* name;
    std::chrono::year_month_day start;
    std::chrono::year_month_day then;
  } cases[] = {
      {"a leap day", 2024y / 2 / 28, 2024y / 2 / 29},
      {"a new year", 2024y / 12 / 31, 2025y / 1 / 1},
  };
  // This asks the fixture's machine, which was given no date; the loop below makes machines of its
  // own.
  EXPECT_EQ(pc::CurrentDateAndTime().date, std::chrono::year_month_day{pc::kDosFirstDay})
      << "a machine without a date starts on DOS's first day";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // While it lives, this machine is the one the pc:: clock calls answer for, so each case starts
    // from a fresh clock.
    pc::headless::HeadlessMachine machine(DefaultSettings());
    machine.SetStartDate(std::chrono::sys_days{c.start});
    // Half a second before midnight: the 600 ms delay ends at 00:00:00.10, which gives the 10
    // hundredths expected and moves the date on by one day.
    machine.SetStartTimeOfDay(23 * 3600 + 59 * 60 + 59.5);
    EXPECT_EQ(pc::CurrentDateAndTime().date, c.start);
    pc::Delay(600);
    const pc::DateAndTime now = pc::CurrentDateAndTime();
    EXPECT_EQ(now.date, c.then);
    EXPECT_EQ(now.time.hour, 0);
    EXPECT_EQ(now.time.minute, 0);
    EXPECT_EQ(now.time.second, 0);
    EXPECT_EQ(now.time.hundredths, 10);
  }
}

}  // namespace
