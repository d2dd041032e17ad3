// The Debian package as a learner gets it: unpacked into a scratch root
// (LEXOR_PACKAGE_ROOT), its lexor and praxo started through their links in
// usr/bin from an empty folder, with a home of their own. The first start
// fills the learner's course folder, a practice run rotates the unit there
// while the installed course stays as it is, and the next start finds the
// rotated unit. Bad places end with one clear line and nothing half made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "pc/code_page.h"
#include "harness/pty_session.h"
#include "tests/support/screen_test.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPackage = "lexor-spanish";
constexpr const char* kTitleText = "Press any key to continue";
constexpr const char* kMenuHint = "to move the highlight up and down";
constexpr const char* kPraxoMenu = "Select by Number";
constexpr e2e::milliseconds kTitleTimeout{8000};
constexpr int kItemsInUnit = 20;
constexpr int kUnitHalf = 10;
constexpr uid_t kNobody = 65534;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename()] = ReadFile(entry.path());
  }
  return files;
}

// A unit file's second half of lines before its first, as praxo rewrites it.
std::string SecondHalfFirst(const std::string& unit) {
  std::size_t at = 0;
  for (int line = 0; line < kUnitHalf; ++line) at = unit.find("\r\n", at) + 2;
  return unit.substr(at) + unit.substr(0, at);
}

// The English text of a unit's first item.
std::string FirstEnglish(const std::string& unit) { return unit.substr(1, unit.find("\",\"") - 1); }

class InstalledPackage : public ::testing::Test {
 protected:
  InstalledPackage() {
    const char* root = std::getenv("LEXOR_PACKAGE_ROOT");
    if (root == nullptr || *root == '\0') {
      ADD_FAILURE() << "LEXOR_PACKAGE_ROOT names no unpacked package";
    } else {
      root_ = root;
    }
    fs::create_directories(Empty());
    // Open to every user, for the start as another user below.
    fs::permissions(scratch_.Path(), fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
  }

  fs::path Program(const std::string& name) const { return root_ / "usr" / "bin" / name; }
  fs::path Course() const { return root_ / "usr" / "share" / kPackage / "course"; }
  fs::path Home() const { return scratch_.Path() / "home"; }
  fs::path DataHome() const { return scratch_.Path() / "data-home"; }
  fs::path LearnerFolder() const { return DataHome() / kPackage; }
  fs::path Empty() const { return scratch_.Path() / "empty"; }

  // A start from the empty folder with the scratch home.
  e2e::Launch Start(const fs::path& program, std::vector<std::string> args = {"--mute"}) const {
    return e2e::Launch(program.string(), std::move(args))
        .In(Empty())
        .Environment("HOME=" + Home().string())
        .Environment("XDG_DATA_HOME=" + DataHome().string());
  }

  // praxo from its title to the first item of unit 7 of set 1.
  static void StartUnitSeven(e2e::PtySession& session) {
    ASSERT_TRUE(session.WaitForText("PALABROMATICOS", kTitleTimeout)) << session.Screen();
    const std::vector<std::pair<const char*, const char*>> steps = {
        {"To Change Your Factor Again Restart Program", "0\r"},
        {kPraxoMenu, "4\r"},
        {"Select Set Number 1 or 2", "1\r"},
        {"Accented Upper Case Are NOT Used", "\r"},
        {"Select 1 Thru 40 or Enter esc", "7\r"},
        {"Reverse to Spanish - English", "\r"},
    };
    for (const auto& [prompt, keys] : steps) {
      ASSERT_TRUE(session.WaitForPrompt(prompt, kTitleTimeout)) << session.Screen();
      session.Send(keys);
    }
    ASSERT_TRUE(session.WaitForRowText(1, "Unit #  7 ")) << session.Screen();
  }

  fs::path root_;
  test_support::TemporaryDirectory scratch_;
};

TEST_F(InstalledPackage, LexorFromAnEmptyFolderShowsItsTitleFromTheLearnersNewCourse) {
  e2e::PtySession session(Start(Program("lexor")));
  ASSERT_TRUE(session.WaitForPrompt(kTitleText)) << session.Screen();
  EXPECT_NE(session.Row(3).find("Ubo Language Disks presents"), std::string::npos) << session.Screen();
  session.Send("x");
  ASSERT_TRUE(session.WaitForRowPrompt(25, kMenuHint)) << session.Screen();
  session.Send("\x1b");
  ASSERT_TRUE(session.WaitForPrompt("Are you sure you want to exit?")) << session.Screen();
  session.Send("y");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_TRUE(session.TerminalState().Restored());

  EXPECT_EQ(Snapshot(LearnerFolder()), Snapshot(Course())) << "the whole course, copied as it is";
  EXPECT_TRUE(fs::is_empty(Empty())) << "nothing in the folder it was started in";
}

TEST_F(InstalledPackage, APracticeRunRotatesTheLearnersUnitAndTheNextStartFindsIt) {
  const std::map<std::string, std::string> installed = Snapshot(Course());
  const std::string unit = installed.at("UNIT7.DAT");
  {
    e2e::PtySession session(Start(Program("praxo")));
    ASSERT_NO_FATAL_FAILURE(StartUnitSeven(session));
    ASSERT_TRUE(session.WaitForRowPrompt(10, pc::Cp437ToUtf8(FirstEnglish(unit)))) << session.Screen();
    // Each item answered wrong: the right answer shows, Enter goes on.
    std::string keys;
    for (int item = 0; item < kItemsInUnit; ++item) keys += "x\r\r";
    session.Send(keys);
    ASSERT_TRUE(session.WaitForPrompt("Su marca es  0 ", kTitleTimeout)) << session.Screen();
    session.Send("\r");
    ASSERT_TRUE(session.WaitForPrompt(kPraxoMenu)) << session.Screen();
    session.Send("1\r");
    EXPECT_EQ(session.WaitForExit(), 0);
    EXPECT_TRUE(session.TerminalState().Restored());
  }
  EXPECT_EQ(ReadFile(LearnerFolder() / "UNIT7.DAT"), SecondHalfFirst(unit));
  EXPECT_EQ(Snapshot(Course()), installed) << "the installed course is never written";

  e2e::PtySession again(Start(Program("praxo")));
  ASSERT_NO_FATAL_FAILURE(StartUnitSeven(again));
  ASSERT_TRUE(again.WaitForRowPrompt(10, pc::Cp437ToUtf8(FirstEnglish(SecondHalfFirst(unit))))) << again.Screen();
  again.Send("esc\r");
  ASSERT_TRUE(again.WaitForPrompt(kPraxoMenu)) << again.Screen();
  again.Send("1\r");
  EXPECT_EQ(again.WaitForExit(), 0);
}

TEST_F(InstalledPackage, PraxoStartedThroughItsLinkFindsInfopgsBesideItself) {
  e2e::PtySession session(Start(Program("praxo")));
  ASSERT_TRUE(session.WaitForPrompt("To Change Your Factor Again Restart Program", kTitleTimeout)) << session.Screen();
  session.Send("0\r");
  ASSERT_TRUE(session.WaitForPrompt(kPraxoMenu)) << session.Screen();
  session.Send("3\r");
  ASSERT_TRUE(session.WaitForText("This program was designed under the premise")) << session.Screen();
  session.Signal(SIGTERM);
  EXPECT_EQ(session.WaitForExit(), 128 + SIGTERM);
}

TEST_F(InstalledPackage, AMissingDataFolderIsMadeFromTheCourseAndUsed) {
  const fs::path own = scratch_.Path() / "my-spanish";
  e2e::PtySession session(Start(Program("lexor"), {"--mute", "--data", own.string()}));
  ASSERT_TRUE(session.WaitForText(kTitleText)) << session.Screen();
  session.Signal(SIGTERM);
  EXPECT_EQ(session.WaitForExit(), 128 + SIGTERM);
  EXPECT_EQ(Snapshot(own), Snapshot(Course()));
  EXPECT_FALSE(fs::exists(DataHome())) << "no learner's folder besides";
}

TEST_F(InstalledPackage, BadPlacesEndWithOneLineOnTheUntouchedTerminal) {
  const fs::path file = scratch_.Path() / "notes.txt";
  std::ofstream(file) << "not a folder";
  // An installation whose course has gone: the program alone in its folder.
  const fs::path broken = scratch_.Path() / "broken" / "usr" / "lib" / kPackage;
  fs::create_directories(broken);
  fs::copy_file(root_ / "usr" / "lib" / kPackage / "lexor", broken / "lexor");

  struct Case {
    const char* name;
    e2e::Launch launch;
    std::string message;
  };
  const Case cases[] = {
      {"--data names a file", Start(Program("lexor"), {"--mute", "--data", file.string()}),
       "lexor: --data " + file.string() + " is not a folder"},
      {"the installed course is missing", Start(broken / "lexor"),
       "lexor: the installed course is missing: " + (scratch_.Path() / "broken/usr/share" / kPackage / "course").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e2e::PtySession session(c.launch);
    EXPECT_EQ(session.WaitForExit(), 1);
    EXPECT_TRUE(session.TerminalState().Restored());
    EXPECT_EQ(session.Output(), c.message + "\r\n");
    EXPECT_FALSE(fs::exists(DataHome()));
  }
}

TEST_F(InstalledPackage, AReadOnlyHomeEndsWithOneLineAndMakesNothing) {
  fs::create_directories(Home());
  fs::permissions(Home(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Permissions do not bind root: as root, the program starts as nobody.
  std::vector<std::string> args{"--mute"};
  fs::path program = Program("praxo");
  if (geteuid() == 0) {
    args = {"--reuid=" + std::to_string(kNobody), "--regid=" + std::to_string(kNobody), "--clear-groups",
            program.string(), "--mute"};
    program = "/usr/bin/setpriv";
  }
  e2e::PtySession session(Start(program, args).Environment("XDG_DATA_HOME="));
  EXPECT_EQ(session.WaitForExit(), 1);
  EXPECT_TRUE(session.TerminalState().Restored());
  const fs::path learner = Home() / ".local" / "share" / kPackage;
  EXPECT_EQ(session.Output(), "praxo: cannot create the course folder " + learner.string() + ": Permission denied\r\n");
  EXPECT_TRUE(fs::is_empty(Home()));
}

}  // namespace
