// Replacing a whole file: a new file of the service's own, never a name or
// a link someone else put there, the old file's place, mode and owner kept,
// and the old file left alone when it changed since it was read.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "pc/dos.h"
#include "tests/support/replace_pause.h"
#include "tests/support/screen_test.h"
#include "tests/support/write_limit.h"

namespace {

namespace dos = pc::dos;
namespace fs = std::filesystem;
using test_support::ScreenTest;
using test_support::TemporaryDirectory;

// Owners for files of somebody else (as root only).
constexpr uid_t kOtherUser = 4321;
// The group number differs from the user number, so a replacement that mixed up owner and group
// would fail the checks.
constexpr gid_t kOtherGroup = 4322;

// The effective user id is what the system checks when a file is given away, so that is the one
// asked for here.
bool Root() { return ::geteuid() == 0; }

// Everything in a folder and the folders below it.
std::set<fs::path> Tree(const fs::path& folder) {
  std::set<fs::path> paths;
  // A link is listed under its own path and a linked folder is not entered, so files outside the
  // folder never get into the set. Being a set, two listings compare equal whatever order the
  // directory gives its names in.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) paths.insert(entry.path());
  return paths;
}

// lstat describes the name itself and does not follow a link. If it fails, the zeroed struct comes
// back, whose owner 0 does not match kOtherUser.
struct stat LinkInfo(const fs::path& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info;
}

class DosReplace : public ScreenTest {
 protected:
  // The full path for the filesystem and system calls; the dos calls take the bare name.
  fs::path In(std::string_view name) const { return Files().Path() / name; }
};

TEST_F(DosReplace, NeverWritesThroughANameItDidNotMake) {
  const TemporaryDirectory outside;
  outside.Write("victim", "not yours");
  // Both links occupy the same name beside the file. Writing through the first would change
  // "victim"; writing through the second would create "made" in the other folder.
  const struct {
    const char* name;
    fs::path target;
  } cases[] = {
      {"a link to a file", outside.Path() / "victim"},
      {"a link that leads nowhere", outside.Path() / "made"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Files().Write("UNIT5.DAT", "old");
    fs::create_symlink(c.target, In("UNIT5.DAT.$$$"));
    EXPECT_EQ(dos::ReplaceWholeFile("UNIT5.DAT", "new"), 0);
    EXPECT_EQ(Files().Read("UNIT5.DAT"), "new");
    EXPECT_TRUE(fs::is_symlink(In("UNIT5.DAT.$$$"))) << "left as it was";
    EXPECT_EQ(Files().Names(), (std::set<std::string>{"UNIT5.DAT", "UNIT5.DAT.$$$"}));
    EXPECT_EQ(outside.Read("victim"), "not yours");
    // In the second case this is the check that counts: "made" would show up here if the dangling
    // link had been opened for writing.
    EXPECT_EQ(outside.Names(), std::set<std::string>{"victim"});
    // create_symlink throws when the name is taken, so the link has to go before the next case.
    fs::remove(In("UNIT5.DAT.$$$"));
  }
}

TEST_F(DosReplace, WhileTheNewFileIsWrittenItHasNoName) {
  Files().Write("UNIT5.DAT", "old");
  test_support::ReplacePause pause;
  ::setenv(test_support::ReplacePause::kVariable, pause.Path().c_str(), 1);
  // Starts as 1 so that only a replacement that really finished with 0 passes the check after the
  // join.
  std::uint16_t result = 1;
  // The replacement is held halfway, so it needs a thread of its own while this one looks at the
  // folder.
  std::thread replacing([&] { result = dos::ReplaceWholeFile("UNIT5.DAT", "new"); });
  const bool paused = pause.Paused(std::chrono::seconds(5));
  ::unsetenv(test_support::ReplacePause::kVariable);
  // This must stay an EXPECT: an ASSERT would leave the test with the thread still joinable, and
  // destroying it then ends the whole test program.
  EXPECT_TRUE(paused);
  // A program killed here leaves the old file and nothing beside it.
  EXPECT_EQ(Files().Names(), std::set<std::string>{"UNIT5.DAT"});
  EXPECT_EQ(Files().Read("UNIT5.DAT"), "old");
  EXPECT_TRUE(pause.Release());
  // result is a plain variable written by the other thread, so it may be read only after the join.
  replacing.join();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Files().Read("UNIT5.DAT"), "new");
  EXPECT_EQ(Files().Names(), std::set<std::string>{"UNIT5.DAT"});
}

TEST_F(DosReplace, TheNextReplacementRemovesWhatAKilledOneLeft) {
  const TemporaryDirectory outside;
  outside.Write("victim", "not yours");
  Files().Write("UNIT5.DAT", "old");
  // A leftover has the file's full name, a dot, six hex digits in capitals, and then the ending.
  Files().Write("UNIT5.DAT.0A1B2C.$$$", "new, never put in place");
  // A leftover may also be a link. It is to be removed itself, with the file it points to
  // untouched.
  fs::create_symlink(outside.Path() / "victim", In("UNIT5.DAT.FFFFFF.$$$"));
  // Near misses that must survive: no digits at all, small letters, five digits instead of six,
  // another file's name, and something after the ending.
  const std::set<std::string> others = {"UNIT5.DAT.$$$", "UNIT5.DAT.0a1b2c.$$$", "UNIT5.DAT.0A1B2.$$$",
                                        "UNIT6.DAT.0A1B2C.$$$", "UNIT5.DAT.0A1B2C.$$$.bak"};
  for (const std::string& name : others) Files().Write(name, "someone else's");
  EXPECT_EQ(dos::ReplaceWholeFile("UNIT5.DAT", "new"), 0);
  std::set<std::string> expected = others;
  expected.insert("UNIT5.DAT");
  EXPECT_EQ(Files().Names(), expected);
  EXPECT_EQ(outside.Read("victim"), "not yours");
}

TEST_F(DosReplace, AFullDiskLeavesTheOldFileAndNothingElse) {
  const std::string old(100, 'o');
  Files().Write("UNIT5.DAT", old);
  {
    // The limit is 100 bytes and the new contents are 200, so the write cannot finish. The block
    // ends the limit before the folder is checked.
    const test_support::WriteLimit full(old.size());
    EXPECT_EQ(dos::ReplaceWholeFile("UNIT5.DAT", std::string(old.size() * 2, 'n')), dos::error::kWriteFailure);
  }
  EXPECT_EQ(Files().Read("UNIT5.DAT"), old);
  EXPECT_EQ(Files().Names(), std::set<std::string>{"UNIT5.DAT"});
}

TEST_F(DosReplace, OnlyWhileTheFileHoldsWhatWasRead) {
  // "as reaD" has the same seven bytes in length as "as read", so comparing sizes alone would
  // wrongly let that replacement through.
  const struct {
    const char* name;
    const char* now;  // what the file holds at the replace; nullptr: removed
    bool replaced;
  } cases[] = {
      {"unchanged", "as read", true},
      {"a line added", "as read\r\nmore", false},
      {"the same size", "as reaD", false},
      {"emptied", "", false},
      {"removed", nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    fs::remove(In("UNIT5.DAT"), ignored);
    if (c.now != nullptr) Files().Write("UNIT5.DAT", c.now);
    // The third argument is what the caller read earlier; the file is replaced only while it still
    // holds exactly that.
    const std::uint16_t result = dos::ReplaceWholeFile("UNIT5.DAT", "rotated", std::string_view("as read"));
    EXPECT_EQ(result, c.replaced ? dos::error::kNone : dos::error::kSharingViolation);
    // A removed file reads as an empty string here, the same as an emptied one; the Exists check
    // on the next line tells the two apart.
    EXPECT_EQ(Files().Read("UNIT5.DAT"), c.replaced ? "rotated" : c.now == nullptr ? "" : c.now);
    EXPECT_EQ(Files().Exists("UNIT5.DAT"), c.now != nullptr);
    EXPECT_LE(Files().Names().size(), 1u) << "nothing left beside it";
  }
}

TEST_F(DosReplace, ALinkedFileIsReplacedWhereItLeads) {
  const TemporaryDirectory elsewhere;
  fs::create_directory(In("shared"));
  // The first two links are relative and so resolve from the folder the link is in; the third is
  // an absolute path.
  const struct {
    const char* name;
    fs::path link;    // the unit's link, as written
    fs::path target;  // the file it leads to
  } cases[] = {
      {"beside it", "real5.dat", In("real5.dat")},
      {"in a folder below", "shared/UNIT5.DAT", In("shared") / "UNIT5.DAT"},
      {"in another folder", elsewhere.Path() / "UNIT5.DAT", elsewhere.Path() / "UNIT5.DAT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(c.target) << "old";
    fs::permissions(c.target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(c.link, In("UNIT5.DAT"));
    // Taken once the link and its target exist, so equal sets afterwards mean that no name was
    // added or lost in either folder.
    const std::set<fs::path> before = Tree(Files().Path());
    const std::set<fs::path> beforeThere = Tree(elsewhere.Path());

    EXPECT_EQ(dos::ReplaceWholeFile("UNIT5.DAT", "new", std::string_view("old")), 0);
    EXPECT_TRUE(fs::is_symlink(In("UNIT5.DAT"))) << "the link stays";
    EXPECT_EQ(fs::read_symlink(In("UNIT5.DAT")), c.link);
    EXPECT_EQ(Files().Read("UNIT5.DAT"), "new");
    // status follows the link, so this is the mode of the file that was replaced, not of the link.
    EXPECT_EQ(fs::status(c.target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Tree(Files().Path()), before) << "nothing left beside the file";
    EXPECT_EQ(Tree(elsewhere.Path()), beforeThere);
    fs::remove(In("UNIT5.DAT"));
    fs::remove(c.target);
  }
}

TEST_F(DosReplace, ALinkThatLeadsNowhereMakesNoFile) {
  const TemporaryDirectory elsewhere;
  fs::create_symlink(elsewhere.Path() / "UNIT5.DAT", In("UNIT5.DAT"));
  // The link's own name exists, so the answer is access denied and not file not found, and no file
  // is created at the far end.
  EXPECT_EQ(dos::ReplaceWholeFile("UNIT5.DAT", "new"), dos::error::kAccessDenied);
  EXPECT_TRUE(elsewhere.Names().empty());
  EXPECT_TRUE(fs::is_symlink(In("UNIT5.DAT")));
}

TEST_F(DosReplace, AsRootAnotherUsersFileKeepsItsOwner) {
  if (!Root()) GTEST_SKIP() << "only root can give a file to another user";
  Files().Write("UNIT5.DAT", "old");
  ASSERT_EQ(::chown(In("UNIT5.DAT").c_str(), kOtherUser, kOtherGroup), 0);
  ASSERT_EQ(::chmod(In("UNIT5.DAT").c_str(), 0664), 0);
  EXPECT_EQ(dos::ReplaceWholeFile("UNIT5.DAT", "new"), 0);
  const struct stat info = LinkInfo(In("UNIT5.DAT"));
  EXPECT_EQ(info.st_uid, kOtherUser);
  EXPECT_EQ(info.st_gid, kOtherGroup);
  // The mask takes in the set-id and sticky bits too. Group write in 0664 is a bit that a common
  // umask of 022 would strip, so a new file merely created with that mode would show 0644.
  EXPECT_EQ(info.st_mode & 07777, 0664u);
  EXPECT_EQ(Files().Read("UNIT5.DAT"), "new");
}

TEST_F(DosReplace, AsRootAnotherUsersLinkLeadsOnlyToTheirOwnFiles) {
  if (!Root()) GTEST_SKIP() << "only root can give a link to another user";
  const TemporaryDirectory elsewhere;
  // The link belongs to kOtherUser in both cases; only the owner of the file it leads to differs,
  // and that alone decides whether it is followed.
  const struct {
    const char* name;
    uid_t fileOwner;
    bool followed;
  } cases[] = {
      {"to a file of root's", 0, false},
      {"to a file of the link's owner", kOtherUser, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    elsewhere.Write("real", "old");
    ASSERT_EQ(::chown((elsewhere.Path() / "real").c_str(), c.fileOwner, c.fileOwner), 0);
    fs::create_symlink(elsewhere.Path() / "real", In("UNIT5.DAT"));
    // lchown changes the link itself. A plain chown would follow it, give the target to kOtherUser
    // and spoil the first case.
    ASSERT_EQ(::lchown(In("UNIT5.DAT").c_str(), kOtherUser, kOtherGroup), 0);
    EXPECT_EQ(dos::ReplaceWholeFile("UNIT5.DAT", "new"), c.followed ? dos::error::kNone : dos::error::kAccessDenied);
    EXPECT_EQ(elsewhere.Read("real"), c.followed ? "new" : "old");
    EXPECT_TRUE(fs::is_symlink(In("UNIT5.DAT")));
    fs::remove(In("UNIT5.DAT"));
  }
}

}  // namespace
