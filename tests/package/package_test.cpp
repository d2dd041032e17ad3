// The Debian package as a learner gets it: unpacked into a scratch root
// (LEXOR_PACKAGE_ROOT), its lexor and praxo started through their links in
// usr/bin from an empty folder, with a home of their own. The first start
// fills the learner's course folder, a practice run rotates the unit there
// while the installed course stays as it is, and the next start finds the
// rotated unit; a later edition reaches the learner's folder, and
// --reset-course starts again. Bad places, as the learner who meets them
// (nobody, when the test runs as root), end with one clear line and
// nothing half made.
#include <gtest/gtest.h>
#include <sys/stat.h>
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
constexpr const char* kEditionMark = ".course-edition";
constexpr const char* kManifest = ".shipped-versions";

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename()] = ReadFile(entry.path());
  }
  return files;
}

// The course's own files of a folder: without the hidden manifest of the
// installed course and the edition mark of a learner's folder.
std::map<std::string, std::string> CourseFiles(const fs::path& folder) {
  std::map<std::string, std::string> files = Snapshot(folder);
  std::erase_if(files, [](const auto& file) { return file.first.starts_with('.'); });
  return files;
}

bool Root() { return geteuid() == 0; }

// Whether nobody can read (and pass through) a path.
bool NobodyCanReach(const fs::path& path) {
  const std::string command = "setpriv --reuid=" + std::to_string(kNobody) + " --regid=" + std::to_string(kNobody) +
                              " --clear-groups test -r '" + path.string() + "'";
  return std::system(command.c_str()) == 0;
}

// A folder nobody may write in as well.
void OpenToAll(const fs::path& folder) {
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::all);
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
  fs::path Course() const { return root_ / "usr" / "share" / (std::string(kPackage) + "-course"); }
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

  // The same as a learner whom permissions bind: nobody, when the test
  // runs as root.
  e2e::Launch StartAsLearner(fs::path program, std::vector<std::string> args = {"--mute"}) const {
    if (Root()) {
      args.insert(args.begin(), {"--reuid=" + std::to_string(kNobody), "--regid=" + std::to_string(kNobody),
                                 "--clear-groups", program.string()});
      program = "/usr/bin/setpriv";
    }
    return Start(program, std::move(args));
  }

  // A copy of the unpacked package of this test's own, to change.
  fs::path CopyOfPackage() const {
    const fs::path copy = scratch_.Path() / "package";
    fs::copy(root_, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    return copy;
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

  EXPECT_EQ(CourseFiles(LearnerFolder()), CourseFiles(Course())) << "the whole course, copied as it is";
  EXPECT_TRUE(fs::exists(LearnerFolder() / kEditionMark));
  EXPECT_TRUE(fs::exists(Course() / kManifest));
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
  EXPECT_EQ(CourseFiles(own), CourseFiles(Course()));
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
       "lexor: the installed course is missing: " +
           (scratch_.Path() / "broken/usr/share" / (std::string(kPackage) + "-course")).string()},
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
  // Permissions do not bind root: as root, the program starts as nobody,
  // from a copy of the package that nobody can reach when the build folder
  // is in a place nobody cannot (root's own home, say).
  fs::path package = root_;
  if (Root() && !NobodyCanReach(Program("praxo"))) {
    if (!NobodyCanReach(scratch_.Path())) GTEST_SKIP() << "nobody can reach neither the build nor " << scratch_.Path();
    package = CopyOfPackage();
  }
  e2e::PtySession session(StartAsLearner(package / "usr" / "bin" / "praxo").Environment("XDG_DATA_HOME="));
  EXPECT_EQ(session.WaitForExit(), 1);
  EXPECT_TRUE(session.TerminalState().Restored());
  const fs::path learner = Home() / ".local" / "share" / kPackage;
  EXPECT_EQ(session.Output(), "praxo: cannot create the course folder " + learner.string() + ": Permission denied\r\n");
  EXPECT_TRUE(fs::is_empty(Home()));
}

// Every place a start cannot reach ends in one line and exit status 1,
// never in an uncaught error.
TEST_F(InstalledPackage, UnreachablePlacesEndWithOneLine) {
  if (Root() && !NobodyCanReach(scratch_.Path())) GTEST_SKIP() << "nobody cannot reach " << scratch_.Path();
  const fs::path package = CopyOfPackage();
  const fs::path praxo = package / "usr" / "bin" / "praxo";
  const fs::path locked = scratch_.Path() / "locked";
  fs::create_directories(locked / "inside");
  // Closed to the learner: to nobody when the test runs as root, to its own
  // user otherwise.
  const fs::perms closed = Root() ? fs::perms::owner_all : fs::perms::none;
  const fs::perms open = fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write;
  fs::permissions(locked, closed);
  OpenToAll(DataHome());
  const fs::path share = package / "usr" / "share";
  const fs::path installed = share / (std::string(kPackage) + "-course");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string dataHome;
    bool lockTheCourse;
    std::string message;
  };
  const Case cases[] = {
      {"the installed course in a folder the learner cannot enter", {"--mute"}, DataHome().string(), true,
       "praxo: the installed course cannot be read: " + installed.string() + ": Permission denied"},
      {"XDG_DATA_HOME in a folder the learner cannot enter", {"--mute"}, (locked / "inside").string(), false,
       "praxo: the course folder " + (locked / "inside" / kPackage).string() + " cannot be reached: Permission denied"},
      {"--data in a folder the learner cannot enter", {"--mute", "--data", (locked / "inside" / "mine").string()},
       DataHome().string(), false,
       "praxo: --data " + (locked / "inside" / "mine").string() + " cannot be reached: Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::permissions(share, c.lockTheCourse ? closed : open);
    e2e::PtySession session(StartAsLearner(praxo, c.args).Environment("XDG_DATA_HOME=" + c.dataHome));
    EXPECT_EQ(session.WaitForExit(), 1);
    EXPECT_TRUE(session.TerminalState().Restored());
    EXPECT_EQ(session.Output(), c.message + "\r\n");
    EXPECT_TRUE(fs::is_empty(DataHome()));
  }
  fs::permissions(locked, fs::perms::owner_all);
  fs::permissions(share, open);
}

// A course file the learner cannot read is not copied as an empty file: the
// program runs without it and names it when it ends, and a later start
// copies it once it can be read.
TEST_F(InstalledPackage, ACourseFileThatCannotBeReadIsCopiedOnceItCanBe) {
  if (Root() && !NobodyCanReach(scratch_.Path())) GTEST_SKIP() << "nobody cannot reach " << scratch_.Path();
  const fs::path package = CopyOfPackage();
  const fs::path installed = package / "usr" / "share" / (std::string(kPackage) + "-course");
  // Unreadable to the learner: to nobody when the test runs as root.
  fs::permissions(installed / "UNIT7.DAT", Root() ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
  OpenToAll(DataHome());
  {
    e2e::PtySession session(StartAsLearner(package / "usr" / "bin" / "praxo"));
    ASSERT_TRUE(session.WaitForText("PALABROMATICOS", kTitleTimeout)) << session.Screen();
    session.Signal(SIGTERM);
    EXPECT_EQ(session.WaitForExit(), 128 + SIGTERM);
    EXPECT_TRUE(session.TerminalState().Restored());
    const std::string notice = "praxo: cannot read " + (installed / "UNIT7.DAT").string() +
                               ": Permission denied (the other files are in; a later start copies it once it "
                               "can be read)\r\n";
    const std::string output = session.Output();
    EXPECT_TRUE(output.ends_with(notice)) << output.substr(output.size() - std::min(output.size(), notice.size()));
  }
  std::map<std::string, std::string> expected = CourseFiles(installed);
  expected.erase("UNIT7.DAT");
  EXPECT_EQ(CourseFiles(LearnerFolder()), expected);

  fs::permissions(installed / "UNIT7.DAT", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  e2e::PtySession again(StartAsLearner(package / "usr" / "bin" / "praxo"));
  ASSERT_TRUE(again.WaitForText("PALABROMATICOS", kTitleTimeout)) << again.Screen();
  again.Signal(SIGTERM);
  EXPECT_EQ(again.WaitForExit(), 128 + SIGTERM);
  EXPECT_EQ(CourseFiles(LearnerFolder()), CourseFiles(installed));
}

// What a first start killed on the way left beside the learner's folder
// goes at the next start.
TEST_F(InstalledPackage, TheNextStartRemovesTheHiddenFolderOfAKilledFirstStart) {
  const fs::path leftover = DataHome() / ("." + std::string(kPackage) + ".Ab12Cd");
  fs::create_directories(leftover);
  WriteFile(leftover / "UNIT1.DAT", "half a course");
  const fs::path someoneElses = DataHome() / ("." + std::string(kPackage) + ".notes");
  fs::create_directories(someoneElses);
  e2e::PtySession session(Start(Program("lexor")));
  ASSERT_TRUE(session.WaitForText(kTitleText)) << session.Screen();
  session.Signal(SIGTERM);
  EXPECT_EQ(session.WaitForExit(), 128 + SIGTERM);
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_TRUE(fs::exists(someoneElses)) << "not a name of ours";
  EXPECT_EQ(CourseFiles(LearnerFolder()), CourseFiles(Course()));
}

// As root, a folder another user can change is refused: its owner could
// swap a name in it for a link while root copies the course.
TEST_F(InstalledPackage, AsRootAFolderAnotherUserCanChangeIsRefused) {
  if (!Root()) GTEST_SKIP() << "only root can give a folder to another user";
  const fs::path theirs = scratch_.Path() / "theirs";
  fs::create_directories(theirs / "inside");
  ASSERT_EQ(::chown(theirs.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chown((theirs / "inside").c_str(), kNobody, kNobody), 0);
  const struct {
    const char* name;
    fs::path data;
    fs::path blocker;
  } cases[] = {
      {"their folder", theirs / "inside", theirs},
      {"a new folder in their folder", theirs / "new", theirs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    e2e::PtySession session(Start(Program("praxo"), {"--mute", "--data", c.data.string()}));
    EXPECT_EQ(session.WaitForExit(), 1);
    EXPECT_EQ(session.Output(), "praxo: --data " + c.data.string() + " is refused as root: " + c.blocker.string() +
                                    " can be changed by another user\r\n");
    EXPECT_TRUE(fs::is_empty(theirs / "inside"));
    EXPECT_FALSE(fs::exists(theirs / "new"));
  }
}

// Installed under the learner's own ~/.local, the course stays apart from
// the learner's folder, and --reset-course puts the shipped course back
// there (after asking) without touching the installed one.
TEST_F(InstalledPackage, ResetCourseStartsAgainAndKeepsTheInstallation) {
  const fs::path prefix = Home() / ".local";
  fs::create_directories(prefix);
  fs::copy(root_ / "usr", prefix, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  const fs::path praxo = prefix / "bin" / "praxo";
  const fs::path learner = prefix / "share" / kPackage;
  const fs::path installed = prefix / "share" / (std::string(kPackage) + "-course");
  const auto launch = [&](std::vector<std::string> args) {
    return e2e::Launch(praxo.string(), std::move(args)).In(Empty()).Environment("HOME=" + Home().string())
        .Environment("XDG_DATA_HOME=");
  };
  {
    e2e::PtySession first(launch({"--mute"}));
    ASSERT_TRUE(first.WaitForText("PALABROMATICOS", kTitleTimeout)) << first.Screen();
    first.Signal(SIGTERM);
    EXPECT_EQ(first.WaitForExit(), 128 + SIGTERM);
  }
  const std::map<std::string, std::string> shipped = Snapshot(installed);
  ASSERT_EQ(CourseFiles(learner), CourseFiles(installed));
  const std::string unit = ReadFile(learner / "UNIT7.DAT");
  WriteFile(learner / "UNIT7.DAT", SecondHalfFirst(unit));
  WriteFile(learner / "UNIT41.DAT", "\"My own\",\"Mío\"\r\n");

  const std::string question = "Start again from the shipped course in " + learner.string() +
                               "? Every course file there is put back as shipped, and every other file is "
                               "deleted. [y/N] ";
  {
    e2e::PtySession no(launch({"--reset-course"}));
    ASSERT_TRUE(no.WaitForText("[y/N]")) << no.Screen();
    no.Send("n\r");
    EXPECT_EQ(no.WaitForExit(), 1);
    EXPECT_EQ(no.Output(), question + "n\r\npraxo: the course folder " + learner.string() + " is left as it was\r\n");
    EXPECT_EQ(ReadFile(learner / "UNIT7.DAT"), SecondHalfFirst(unit));
    EXPECT_TRUE(fs::exists(learner / "UNIT41.DAT"));
  }
  e2e::PtySession yes(launch({"--reset-course"}));
  ASSERT_TRUE(yes.WaitForText("[y/N]")) << yes.Screen();
  yes.Send("y\r");
  EXPECT_EQ(yes.WaitForExit(), 0);
  EXPECT_EQ(yes.Output(), question + "y\r\nThe course folder " + learner.string() +
                              " holds the shipped course again.\r\n");
  EXPECT_EQ(CourseFiles(learner), CourseFiles(installed));
  EXPECT_EQ(Snapshot(installed), shipped) << "the installation is untouched";
}

// A folder and the installed course one inside the other is refused.
TEST_F(InstalledPackage, ALearnersFolderHoldingTheInstalledCourseIsRefused) {
  // The package installed inside what XDG_DATA_HOME makes the learner's folder.
  const fs::path dataHome = scratch_.Path() / "xdg";
  const fs::path prefix = dataHome / kPackage / "usr";
  fs::create_directories(prefix);
  fs::copy(root_ / "usr", prefix, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  const std::map<std::string, std::string> shipped = Snapshot(prefix / "share" / (std::string(kPackage) + "-course"));
  e2e::PtySession session(
      Start(prefix / "bin" / "praxo").Environment("XDG_DATA_HOME=" + dataHome.string()));
  EXPECT_EQ(session.WaitForExit(), 1);
  EXPECT_EQ(session.Output(), "praxo: the course folder " + (dataHome / kPackage).string() +
                                  " and the installed course " +
                                  (prefix / "share" / (std::string(kPackage) + "-course")).string() +
                                  " lie one inside the other: install the package with another prefix, or name "
                                  "another folder with --data\r\n");
  EXPECT_EQ(Snapshot(prefix / "share" / (std::string(kPackage) + "-course")), shipped);
}

// A later edition reaches a learner's folder of this one: the units the
// learner only practised (rotated or not) become the new edition's in the
// same rotation, a unit the learner changed is kept with the new one beside
// it, and the lesson files are renewed.
TEST_F(InstalledPackage, TheNextEditionReachesTheLearnersFolder) {
  const fs::path package = CopyOfPackage();
  const fs::path installed = package / "usr" / "share" / (std::string(kPackage) + "-course");
  const fs::path praxo = package / "usr" / "bin" / "praxo";
  {
    e2e::PtySession first(Start(praxo));
    ASSERT_TRUE(first.WaitForText("PALABROMATICOS", kTitleTimeout)) << first.Screen();
    first.Signal(SIGTERM);
    EXPECT_EQ(first.WaitForExit(), 128 + SIGTERM);
  }
  // The learner practised unit 7 once and changed unit 8.
  WriteFile(LearnerFolder() / "UNIT7.DAT", SecondHalfFirst(ReadFile(installed / "UNIT7.DAT")));
  const std::string ownUnit8 = "\"My own\",\"Mío\"\r\n" + ReadFile(installed / "UNIT8.DAT");
  WriteFile(LearnerFolder() / "UNIT8.DAT", ownUnit8);

  // The next edition: a line changed in units 7, 8 and 9 and in the
  // lesson's English, its manifest made as the project makes it.
  const fs::path earlier = scratch_.Path() / "earlier";
  std::map<std::string, std::string> next;
  for (const char* name : {"UNIT7.DAT", "UNIT8.DAT", "UNIT9.DAT", "Spanish.eng"}) {
    fs::create_directories(earlier / name);
    const std::string bytes = ReadFile(installed / name);
    WriteFile(earlier / name / "shipped", bytes);
    next[name] = "\"Edition three\",\"Edición tres\"\r\n" + bytes.substr(bytes.find('\n') + 1);
    WriteFile(installed / name, next[name]);
  }
  const std::string make = (e2e::BinaryDirectory() / "make_course_manifest").string() + " " + earlier.string() +
                           " " + installed.string() + " " + (installed / kManifest).string();
  ASSERT_EQ(std::system(make.c_str()), 0) << make;

  e2e::PtySession session(Start(praxo));
  ASSERT_TRUE(session.WaitForText("PALABROMATICOS", kTitleTimeout)) << session.Screen();
  session.Signal(SIGTERM);
  EXPECT_EQ(session.WaitForExit(), 128 + SIGTERM);
  EXPECT_EQ(ReadFile(LearnerFolder() / "UNIT7.DAT"), SecondHalfFirst(next["UNIT7.DAT"])) << "kept in its rotation";
  EXPECT_EQ(ReadFile(LearnerFolder() / "UNIT8.DAT"), ownUnit8);
  EXPECT_EQ(ReadFile(LearnerFolder() / "UNIT8.NEW"), next["UNIT8.DAT"]);
  EXPECT_EQ(ReadFile(LearnerFolder() / "UNIT9.DAT"), next["UNIT9.DAT"]);
  EXPECT_EQ(ReadFile(LearnerFolder() / "Spanish.eng"), next["Spanish.eng"]);
}

}  // namespace
