// A whole-file rewrite where no new file can take the old one's place: in
// the common permission setups of a learner or a class, as the learner
// (nobody, started through setpriv by the test run as root), the file is
// rewritten in its place keeping its owner, group and mode; killed at any
// moment, the next start leaves it either old or new; nothing is left
// behind in an append-only folder; the test hook opens nothing but a FIFO.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#if __has_include(<linux/fs.h>)
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "pc/dos.h"
#include "tests/pc/syscall_kills.h"
#include "tests/support/replace_pause.h"
#include "tests/support/screen_test.h"

namespace {

namespace dos = pc::dos;
namespace fs = std::filesystem;
using test_support::TemporaryDirectory;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
constexpr gid_t kLearners = 4322;  // a class's group, with nobody in it
constexpr const char* kOld = "\"Hello.\",\"Hola.\"\r\n\"Goodbye.\",\"Adiós.\"\r\n";
// Shorter than the old, so that a file cut off between its new bytes and its
// new end holds neither.
constexpr const char* kNew = "\"Goodbye.\",\"Adiós.\"\r\n";

bool Root() { return ::geteuid() == 0; }

struct stat InfoOf(const fs::path& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info;
}

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

void Own(const fs::path& path, uid_t owner, gid_t group, mode_t mode) {
  ASSERT_EQ(::chown(path.c_str(), owner, group), 0) << path;
  ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

// A permission setup of a unit file: who owns the folder and the file, and
// the groups the learner is in.
struct PermissionSetup {
  const char* name;
  uid_t folderOwner;
  gid_t folderGroup;
  mode_t folderMode;
  uid_t fileOwner;
  gid_t fileGroup;
  mode_t fileMode;
  bool learnerInLearners;  // nobody is in the class's group
};

const PermissionSetup kSetups[] = {
    {"the learner's own file of a group the learner is not in", kNobody, kNogroup, 0755, kNobody, 0, 0644, false},
    {"a teacher's group-writable file", 0, kLearners, 02775, 0, kLearners, 0664, true},
    {"a writable file in a folder the learner cannot write", 0, 0, 0755, kNobody, kNogroup, 0644, false},
};

// The scratch folders of a setup, reachable by nobody: the unit's folder,
// and a home of nobody's own for the state folder.
class InPlace : public ::testing::Test {
 protected:
  InPlace() {
    fs::permissions(scratch_.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
  }

  fs::path Unit() const { return scratch_.Path() / "unit"; }
  fs::path Home() const { return scratch_.Path() / "home"; }
  fs::path State() const { return Home() / "state" / "lexor-spanish"; }

  void Make(const PermissionSetup& setup) {
    fs::remove_all(Unit());
    fs::remove_all(Home());
    fs::create_directories(Unit());
    fs::create_directories(Home());
    Own(Home(), kNobody, kNogroup, 0755);
    std::ofstream(Unit() / "UNIT5.DAT", std::ios::binary) << kOld;
    Own(Unit() / "UNIT5.DAT", setup.fileOwner, setup.fileGroup, setup.fileMode);
    Own(Unit(), setup.folderOwner, setup.folderGroup, setup.folderMode);
  }

  // The rewrite as the learner, through setpriv: its DOS result.
  int RewriteAsLearner(const PermissionSetup& setup, const std::string& stateFolder) {
    std::ofstream(scratch_.Path() / "new", std::ios::binary) << kNew;
    std::ofstream(scratch_.Path() / "old", std::ios::binary) << kOld;
    // A copy beside the files, for a build nobody cannot reach (in root's home, say).
    const fs::path helper = scratch_.Path() / "dos_rewrite";
    fs::copy_file(fs::read_symlink("/proc/self/exe").parent_path() / "dos_rewrite", helper,
                  fs::copy_options::overwrite_existing);
    const std::string groups = setup.learnerInLearners ? " --groups=" + std::to_string(kLearners) : " --clear-groups";
    const std::string command = "setpriv --reuid=" + std::to_string(kNobody) + " --regid=" + std::to_string(kNogroup) +
                                groups + " " + helper.string() + " " + Unit().string() + " '" + stateFolder +
                                "' UNIT5.DAT " + (scratch_.Path() / "new").string() + " " +
                                (scratch_.Path() / "old").string();
    FILE* output = ::popen(command.c_str(), "r");
    if (output == nullptr) return -1;
    int result = -1;
    if (std::fscanf(output, "%d", &result) != 1) result = -1;
    ::pclose(output);
    return result;
  }

  TemporaryDirectory scratch_;
};

TEST_F(InPlace, EveryCommonSetupRotatesKeepingOwnerGroupAndMode) {
  if (!Root()) GTEST_SKIP() << "the setups need root to make, and the rewrite runs as nobody";
  for (const PermissionSetup& setup : kSetups) {
    SCOPED_TRACE(setup.name);
    Make(setup);
    EXPECT_EQ(RewriteAsLearner(setup, ""), dos::error::kAccessDenied) << "without a state folder, not in place";
    const struct stat before = InfoOf(Unit() / "UNIT5.DAT");
    EXPECT_EQ(RewriteAsLearner(setup, State().string()), 0);
    std::ifstream in(Unit() / "UNIT5.DAT", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), kNew);
    const struct stat after = InfoOf(Unit() / "UNIT5.DAT");
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(NamesIn(Unit()), std::set<std::string>{"UNIT5.DAT"}) << "nothing beside it";
    EXPECT_TRUE(NamesIn(State()).empty()) << "the copy of the old bytes is gone";
  }
}

// Killed at every moment of the rewrite, as the learner: after the next
// start the file is either the old one or the new one, and no copy stays.
TEST_F(InPlace, AKillAtAnyMomentLeavesTheOldFileOrTheNewOne) {
  if (!Root()) GTEST_SKIP() << "the setups need root to make, and the rewrite runs as nobody";
  for (const PermissionSetup& setup : kSetups) {
    SCOPED_TRACE(setup.name);
    const auto asLearner = [&setup](const std::function<void()>& work) {
      const gid_t groups[] = {kLearners};
      if (::setgroups(setup.learnerInLearners ? 1 : 0, groups) != 0 || ::setresgid(kNogroup, kNogroup, kNogroup) != 0 ||
          ::setresuid(kNobody, kNobody, kNobody) != 0) {
        ::_exit(1);
      }
      work();
    };
    pc::MachineSettings settings;
    settings.directory = Unit().string();
    settings.stateFolder = State().string();
    pc::headless::HeadlessMachine machine(settings);
    bool tornSeen = false;
    const test_support::KilledRuns runs = test_support::KillAtEverySystemCall(
        [&] { Make(setup); },
        [&] { asLearner([] { dos::ReplaceWholeFile("UNIT5.DAT", kNew, std::string_view(kOld)); }); },
        [&](int run) {
          SCOPED_TRACE("killed before system call " + std::to_string(run));
          std::ifstream torn(Unit() / "UNIT5.DAT", std::ios::binary);
          const std::string left{std::istreambuf_iterator<char>(torn), std::istreambuf_iterator<char>()};
          tornSeen = tornSeen || (left != kOld && left != kNew);
          // The next start, as the learner.
          const pid_t start = ::fork();
          if (start == 0) {
            // (A new machine settles what the killed one left.)
            asLearner([&] { const pc::headless::HeadlessMachine next(settings); });
            ::_exit(0);
          }
          int status = 0;
          ::waitpid(start, &status, 0);
          std::ifstream in(Unit() / "UNIT5.DAT", std::ios::binary);
          const std::string now{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
          EXPECT_TRUE(now == kOld || now == kNew) << "the file holds " << now.size() << " bytes of neither";
          EXPECT_EQ(NamesIn(Unit()), std::set<std::string>{"UNIT5.DAT"});
          EXPECT_TRUE(!fs::exists(State()) || NamesIn(State()).empty()) << "a copy stays";
        });
    EXPECT_TRUE(runs.ok);
    EXPECT_GT(runs.runs, 20);
    EXPECT_TRUE(tornSeen) << "some kill came while the file was half written; runs " << runs.runs;
  }
}

class InPlaceCopies : public test_support::ScreenTest {
 protected:
  InPlaceCopies() {
    pc::MachineSettings settings = DefaultSettings();
    settings.stateFolder = (state_.Path() / "lexor-spanish").string();
    UseMachine(settings);
  }
  fs::path StateFolder() const { return state_.Path() / "lexor-spanish"; }
  TemporaryDirectory state_;
};

// A rewrite going on in another program holds its copy: a start meanwhile
// leaves it alone.
TEST_F(InPlaceCopies, ARewriteGoingOnIsLeftAlone) {
  fs::create_directories(StateFolder());
  fs::permissions(StateFolder(), fs::perms::owner_all);
  std::ofstream(StateFolder() / "rewrite-0000ABCD") << "lexor-spanish rewrite 1\nfolder 4\n/tmp\n";
  const int copy = ::open((StateFolder() / "rewrite-0000ABCD").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(copy, LOCK_EX), 0);
  const auto start = [this] {
    pc::MachineSettings settings = DefaultSettings();
    settings.stateFolder = StateFolder().string();
    UseMachine(settings);
  };
  start();
  EXPECT_TRUE(fs::exists(StateFolder() / "rewrite-0000ABCD"));
  ::close(copy);
  start();
  EXPECT_FALSE(fs::exists(StateFolder() / "rewrite-0000ABCD")) << "a copy cut short, once nobody holds it";
}

// In an append-only folder a new file could be made but never put in place
// nor removed: the rewrite goes in place and leaves nothing there.
TEST_F(InPlaceCopies, AnAppendOnlyFolderGetsItsFileRewrittenAndNothingElse) {
#ifdef FS_IOC_SETFLAGS
  if (!Root()) GTEST_SKIP() << "only root can make a folder append-only";
  Files().Write("UNIT5.DAT", kOld);
  const int folder = ::open(Files().Path().c_str(), O_RDONLY | O_DIRECTORY);
  int flags = 0;
  if (::ioctl(folder, FS_IOC_GETFLAGS, &flags) != 0) GTEST_SKIP() << "the file system has no append-only flag";
  const int appendOnly = flags | FS_APPEND_FL;
  if (::ioctl(folder, FS_IOC_SETFLAGS, &appendOnly) != 0) GTEST_SKIP() << "the file system has no append-only flag";
  const std::uint16_t result = dos::ReplaceWholeFile("UNIT5.DAT", kNew, std::string_view(kOld));
  const std::set<std::string> names = Files().Names();
  const std::string now = Files().Read("UNIT5.DAT");
  ::ioctl(folder, FS_IOC_SETFLAGS, &flags);
  ::close(folder);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(now, kNew);
  EXPECT_EQ(names, std::set<std::string>{"UNIT5.DAT"}) << "no UNIT5.DAT.XXXXXX.$$$";
#else
  GTEST_SKIP() << "no append-only folders here";
#endif
}

// The test hook opens nothing but a FIFO: pointed at anything else it
// leaves that alone and the rewrite goes on.
TEST_F(InPlaceCopies, TheTestHookTakesOnlyAFifo) {
  const TemporaryDirectory elsewhere;
  elsewhere.Write("notes.txt", "the learner's notes");
  fs::create_symlink(elsewhere.Path() / "notes.txt", elsewhere.Path() / "link");
  fs::create_directory(elsewhere.Path() / "folder");
  for (const char* target : {"notes.txt", "link", "folder", "missing"}) {
    SCOPED_TRACE(target);
    Files().Write("UNIT5.DAT", kOld);
    ::setenv(test_support::ReplacePause::kVariable, (elsewhere.Path() / target).c_str(), 1);
    const std::uint16_t result = dos::ReplaceWholeFile("UNIT5.DAT", kNew);
    ::unsetenv(test_support::ReplacePause::kVariable);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Files().Read("UNIT5.DAT"), kNew);
    EXPECT_EQ(elsewhere.Read("notes.txt"), "the learner's notes");
    EXPECT_FALSE(elsewhere.Exists("missing"));
  }
}

}  // namespace
