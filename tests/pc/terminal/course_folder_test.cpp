// Which folder a program works in, and how the learner's course folder is
// made and topped up from the installed course.
#include "pc/terminal/course_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/pc/syscall_kills.h"
#include "tests/support/screen_test.h"

namespace pc::terminal {
namespace {

namespace fs = std::filesystem;

// Checks which folder a program works in, how that choice is described, and how a course folder is
// filled from an installed course. The choice tests hand ChooseCourseFolder a Places value holding
// the current folder, the --data option and the home variables, so no environment variable needs
// changing. The Preparing tests share a fixture with a three-file course under a temporary root,
// and call PrepareCourseFolder through Prepare, which leaves its reason in error_. Two of them run
// Prepare in a traced child process, where only its effect on the files reaches the test, not its
// result or error_.
const CourseFiles kLessonFiles{{{"LEXOR.SCN"}, {"Spanish.src", "Spanish.phr", "Spanish.eng"}}, "the lesson files"};

// Binary mode keeps the "\r\n" of the course files as it is. An existing file is emptied first,
// and the temporary stream closes at the end of the statement, so the bytes can be read back at
// once.
void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string, so comparing with text that is not empty
// also proves that the file is there.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Hidden names count too, which is how leftovers and the edition mark show up. Links are listed by
// their own name, and a folder that does not exist makes the iterator throw.
std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

TEST(CourseFolder, ChosenInOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> currentFiles;  // "name/" for a folder
    std::string dataOption;
    std::string xdgDataHome;
    std::string home;
    FolderKind kind;
    std::string path;  // "<current>" for the current folder
  };
  const Case cases[] = {
      {"the title picture", {"LEXOR.SCN"}, "", "/xdg", "/home/l", FolderKind::Current, "<current>"},
      {"a name in another case", {"lexor.scn"}, "", "/xdg", "/home/l", FolderKind::Current, "<current>"},
      {"all three language files", {"Spanish.src", "Spanish.phr", "Spanish.eng"}, "", "", "/home/l",
       FolderKind::Current, "<current>"},
      {"two language files are not enough", {"Spanish.src", "Spanish.phr"}, "", "/xdg", "/home/l",
       FolderKind::Learner, "/xdg/lexor-spanish"},
      {"a folder of the name is no file", {"LEXOR.SCN/"}, "", "/xdg", "/home/l", FolderKind::Learner,
       "/xdg/lexor-spanish"},
      {"without XDG_DATA_HOME", {}, "", "", "/home/l", FolderKind::Learner, "/home/l/.local/share/lexor-spanish"},
      {"a relative XDG_DATA_HOME is ignored", {}, "", "data", "/home/l", FolderKind::Learner,
       "/home/l/.local/share/lexor-spanish"},
      {"no home at all", {}, "", "", "", FolderKind::Learner, ""},
      {"--data before the current folder", {"LEXOR.SCN"}, "/srv/course/", "/xdg", "/home/l", FolderKind::Named,
       "/srv/course/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so that the files of one case cannot decide the next.
    const test_support::TemporaryDirectory current;
    for (const std::string& name : c.currentFiles) {
      if (name.ends_with('/')) {
        fs::create_directory(current.Path() / name);
      } else {
        // The single byte is only there to make a file: these cases turn on names, not on
        // contents.
        current.Write(name, "x");
      }
    }
    const Places places{current.Path().string(), c.dataOption, c.xdgDataHome, c.home, "/usr/share/course", ""};
    const CourseFolder folder = ChooseCourseFolder(kLessonFiles, places);
    EXPECT_EQ(folder.kind, c.kind);
    // The temporary folder's path is known only at run time, so the table writes "<current>" and
    // it is replaced here.
    EXPECT_EQ(folder.path, c.path == "<current>" ? current.Path().string() : c.path);
  }
}

TEST(CourseFolder, ARelativeDataFolderIsMadeAbsoluteAndAProgramWithoutFilesStays) {
  const Places named{"/somewhere", "spanish", "", "/home/l", "", ""};
  // The relative name is resolved against the real current folder of the process, not against the
  // "/somewhere" given as the current folder in Places.
  EXPECT_EQ(ChooseCourseFolder(kLessonFiles, named).path, (fs::current_path() / "spanish").string());
  const Places plain{"/somewhere", "", "/xdg", "/home/l", "", ""};
  // An empty CourseFiles stands for a program that needs no files: it stays in the current folder
  // although XDG_DATA_HOME is given, and there is nothing to describe.
  const CourseFolder folder = ChooseCourseFolder(CourseFiles{}, plain);
  EXPECT_EQ(folder.kind, FolderKind::Current);
  EXPECT_EQ(folder.path, "/somewhere");
  EXPECT_EQ(DescribeCourseFolder(folder, CourseFiles{}), "");
}

TEST(CourseFolder, DescribedWithTheReason) {
  EXPECT_EQ(DescribeCourseFolder({"/c", FolderKind::Current}, kLessonFiles),
            "files: /c (the current folder, which holds the lesson files)");
  EXPECT_EQ(DescribeCourseFolder({"/d", FolderKind::Named}, kLessonFiles), "files: /d (named by --data)");
  EXPECT_EQ(DescribeCourseFolder({"/x/lexor-spanish", FolderKind::Learner}, kLessonFiles),
            "files: /x/lexor-spanish (the learner's course folder: the current folder does not hold the lesson "
            "files)");
}

// An installed course of three files, and a learner's home beside it.
class Preparing : public ::testing::Test {
 protected:
  // The members declared further down are already built when this body runs, so root_ and kCourse
  // can be used here. Home() is deliberately not created: several tests check that Prepare makes
  // it, or that a failure does not.
  Preparing() {
    fs::create_directories(Course());
    for (const auto& [name, bytes] : kCourse) WriteFile(Course() / name, bytes);
  }
  fs::path Course() const { return root_.Path() / "share" / "course"; }
  fs::path Home() const { return root_.Path() / "home"; }
  // The same place that ChooseCourseFolder picks when only HOME is set.
  fs::path LearnerFolder() const { return Home() / ".local" / "share" / "lexor-spanish"; }
  CourseFolder Learner() const { return {LearnerFolder().string(), FolderKind::Learner}; }
  // Reports through error_ and notice_, which belong to the fixture and keep their last text from
  // one call to the next unless the call changes them.
  bool Prepare(const CourseFolder& folder) {
    return PrepareCourseFolder(folder, Course().string(), error_, notice_);
  }

  const std::vector<std::pair<std::string, std::string>> kCourse{
      {"set1.lst", "Unit 1 Greetings\r\n"}, {"UNIT1.DAT", "\"Hello.\",\"Hola.\"\r\n"}, {"UNIT2.DAT", "two"}};
  test_support::TemporaryDirectory root_;
  std::string error_;
  std::string notice_;
};

TEST_F(Preparing, ANewLearnerFolderGetsTheWholeCourseAndPrivateParents) {
  ASSERT_TRUE(Prepare(Learner())) << error_;
  for (const auto& [name, bytes] : kCourse) EXPECT_EQ(ReadFile(LearnerFolder() / name), bytes) << name;
  // Three course files and the mark make four names; a temporary file left in the folder would
  // make a fifth.
  EXPECT_EQ(NamesIn(LearnerFolder()).size(), kCourse.size() + 1) << "nothing else but the edition mark";
  EXPECT_TRUE(fs::exists(LearnerFolder() / ".course-edition"));
  // The parent is checked as well, since a temporary folder left beside the finished one would
  // appear there.
  EXPECT_EQ(NamesIn(LearnerFolder().parent_path()), std::set<std::string>{"lexor-spanish"});
  struct stat status {};
  ASSERT_EQ(stat((Home() / ".local").c_str(), &status), 0);
  // The mask drops the file type bits that st_mode also carries, leaving the permissions: all for
  // the owner, none for others.
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  ASSERT_EQ(stat((LearnerFolder() / "UNIT1.DAT").c_str(), &status), 0);
  EXPECT_NE(status.st_mode & S_IWUSR, 0u) << "the learner's copy can be rewritten";
}

// The learner's folder exists before the first start here and has no edition mark yet. Its files
// differ from the course in content, in the case of a name, or in being a link.
TEST_F(Preparing, TheLearnersFilesStayAndOnlyMissingOnesAreCopied) {
  fs::create_directories(LearnerFolder());
  WriteFile(LearnerFolder() / "UNIT1.DAT", "rotated by the learner");
  WriteFile(LearnerFolder() / "unit2.dat", "the same DOS name");
  // A link of a missing file's name: never written through.
  fs::create_symlink(root_.Path() / "elsewhere", LearnerFolder() / "set1.lst");
  ASSERT_TRUE(Prepare(Learner())) << error_;
  EXPECT_EQ(ReadFile(LearnerFolder() / "UNIT1.DAT"), "rotated by the learner");
  EXPECT_EQ(ReadFile(LearnerFolder() / "unit2.dat"), "the same DOS name");
  // "unit2.dat" already takes this DOS name, so a second file that differs only in case must not
  // appear beside it.
  EXPECT_FALSE(fs::exists(LearnerFolder() / "UNIT2.DAT"));
  // The link's target did not exist beforehand, so a copy that followed the link would have
  // created it.
  EXPECT_FALSE(fs::exists(root_.Path() / "elsewhere"));
  EXPECT_TRUE(fs::is_symlink(LearnerFolder() / "set1.lst"));
  EXPECT_EQ(NamesIn(LearnerFolder()), (std::set<std::string>{"UNIT1.DAT", "unit2.dat", "set1.lst", ".course-edition"}))
      << "without a manifest of earlier versions, nothing more";

  // A newer version's file is copied in.
  WriteFile(Course() / "UNIT3.DAT", "three");
  ASSERT_TRUE(Prepare(Learner())) << error_;
  EXPECT_EQ(ReadFile(LearnerFolder() / "UNIT3.DAT"), "three");
  EXPECT_EQ(ReadFile(LearnerFolder() / "UNIT1.DAT"), "rotated by the learner");
}

// `fresh` does not exist, `empty` exists with nothing in it, and `own` holds a file that no start
// put there. Only the first two are filled.
TEST_F(Preparing, ADataFolderIsFilledOnlyWhenNewOrEmpty) {
  const fs::path fresh = root_.Path() / "fresh";
  ASSERT_TRUE(Prepare({fresh.string(), FolderKind::Named})) << error_;
  EXPECT_EQ(NamesIn(fresh).size(), kCourse.size() + 1);

  const fs::path empty = root_.Path() / "empty";
  fs::create_directory(empty);
  ASSERT_TRUE(Prepare({empty.string(), FolderKind::Named})) << error_;
  EXPECT_EQ(NamesIn(empty).size(), kCourse.size() + 1);

  // Filled by a start, a folder is kept up with the course.
  WriteFile(Course() / "UNIT3.DAT", "three");
  // The folder is no longer empty, yet it is topped up, because an earlier start filled it; `own`
  // below has no such past.
  ASSERT_TRUE(Prepare({fresh.string(), FolderKind::Named})) << error_;
  EXPECT_EQ(ReadFile(fresh / "UNIT3.DAT"), "three");

  const fs::path own = root_.Path() / "own";
  fs::create_directory(own);
  WriteFile(own / "UNIT41.DAT", "a teacher's unit");
  // Leaving the folder alone counts as success, so Prepare returns true here as well.
  ASSERT_TRUE(Prepare({own.string(), FolderKind::Named})) << error_;
  EXPECT_EQ(NamesIn(own), std::set<std::string>{"UNIT41.DAT"});
}

// The copy works in the folders it opened: a rival that swaps any folder
// of the copy for a link to another place, at any moment, never gets a file
// written there.
TEST_F(Preparing, AFolderSwappedForALinkOnTheWayLeadsTheCopyNowhere) {
  const fs::path parent = root_.Path() / "parent";
  const fs::path elsewhere = root_.Path() / "elsewhere";
  int swaps = 0;
  const test_support::KilledRuns runs = test_support::RaceAtEverySystemCall(
      [&] {
        // remove_all deletes a link itself and not what it points to, so links left in `parent` by
        // the rival do no harm here.
        fs::remove_all(parent);
        fs::remove_all(elsewhere);
        fs::create_directories(parent);
        fs::create_directories(elsewhere);
        for (const auto& entry : fs::directory_iterator(root_.Path())) {
          if (entry.path().filename().string().starts_with("moved")) fs::remove_all(entry.path());
        }
      },
      [&] { Prepare({(parent / "fresh").string(), FolderKind::Named}); },
      [&] {
        // Runs in the test's own process while the child is held, which is why `swaps` can be
        // counted here. It swaps the folders directly inside `parent`.
        for (const auto& entry : fs::directory_iterator(parent)) {
          // is_directory follows links, so a link to a folder would pass the first test alone; the
          // second keeps it from being swapped again.
          if (!entry.is_directory() || entry.is_symlink()) continue;
          // The folder is moved rather than deleted, so a child that has it open can go on working
          // in it. The growing number keeps the new names apart.
          fs::rename(entry.path(), root_.Path() / ("moved" + std::to_string(++swaps)));
          fs::create_directory_symlink(elsewhere, entry.path());
        }
      },
      [&](int run) { EXPECT_TRUE(fs::is_empty(elsewhere)) << "swapped before system call " << run; });
  EXPECT_TRUE(runs.ok);
  // Without this the test could pass with nothing swapped, as `elsewhere` would then be empty
  // anyway.
  EXPECT_GT(swaps, 10) << "the rival found folders to swap";
}

// A first start killed at any moment leaves nothing that the next start
// does not clear away: its hidden folder goes, the folder appears whole.
TEST_F(Preparing, AFirstStartKilledAtAnyMomentLeavesNothingBehindTheNext) {
  const test_support::KilledRuns runs = test_support::KillAtEverySystemCall(
      [&] { fs::remove_all(Home()); },
      [&] { Prepare(Learner()); },
      [&](int run) {
        SCOPED_TRACE("killed before system call " + std::to_string(run));
        // The next start runs in the test's process, on what the killed child left. A failed
        // ASSERT leaves only this lambda, so the later runs still take place.
        ASSERT_TRUE(Prepare(Learner())) << error_;
        EXPECT_EQ(NamesIn(LearnerFolder().parent_path()), std::set<std::string>{"lexor-spanish"});
        for (const auto& [name, bytes] : kCourse) EXPECT_EQ(ReadFile(LearnerFolder() / name), bytes) << name;
      });
  EXPECT_TRUE(runs.ok);
  // A lower bound, so that a run with hardly any system calls does not pass for a full copy.
  EXPECT_GT(runs.runs, 20);
}

TEST_F(Preparing, FailuresSayWhyAndLeaveNothing) {
  struct Case {
    const char* name;
    std::string path;
    FolderKind kind;
    // The course is not put back afterwards, so the case that sets this has to stay the last one.
    bool removeCourse;
    std::string message;
  };
  const fs::path file = root_.Path() / "a-file";
  WriteFile(file, "x");
  const Case cases[] = {
      {"--data names a file", file.string(), FolderKind::Named, false, "--data " + file.string() + " is not a folder"},
      {"a home that is a file", (file / "lexor-spanish").string(), FolderKind::Learner, false,
       "cannot create the course folder " + (file / "lexor-spanish").string() + ": Not a directory"},
      {"no home", std::string(), FolderKind::Learner, false,
       "there is no course folder: neither XDG_DATA_HOME nor HOME is set"},
      {"the installed course is missing", LearnerFolder().string(), FolderKind::Learner, true,
       "the installed course is missing: " + Course().string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.removeCourse) fs::remove_all(Course());
    EXPECT_FALSE(Prepare({c.path, c.kind}));
    EXPECT_EQ(error_, c.message);
    EXPECT_FALSE(fs::exists(Home()));
    EXPECT_EQ(ReadFile(file), "x");
  }
}

// The 250-byte name itself still fits the usual limit of 255, so the course file can be written;
// only its copy fails. The parent folders remain, or NamesIn would throw.
TEST_F(Preparing, AFileThatCannotBeCopiedLeavesNoHalfFilledFolder) {
  // A name so long that its temporary name is too long for the file system.
  WriteFile(Course() / std::string(250, 'L'), "late");
  EXPECT_FALSE(Prepare(Learner()));
  EXPECT_NE(error_.find("cannot copy"), std::string::npos) << error_;
  EXPECT_FALSE(fs::exists(LearnerFolder()));
  EXPECT_TRUE(NamesIn(LearnerFolder().parent_path()).empty()) << "no temporary folder left";
}

TEST_F(Preparing, AReadOnlyHomeOrFolderIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root (the packaged programs' test covers it)";
  fs::create_directories(Home());
  // Without the write permission no entry can be made in Home, so the course folder cannot be
  // created.
  fs::permissions(Home(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(Prepare(Learner()));
  EXPECT_EQ(error_, "cannot create the course folder " + LearnerFolder().string() + ": Permission denied");
  // Writable again, because the second half needs a course folder inside; that one exists but is
  // read-only, and has its own message.
  fs::permissions(Home(), fs::perms::owner_all);
  fs::create_directories(LearnerFolder());
  fs::permissions(LearnerFolder(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(Prepare(Learner()));
  EXPECT_EQ(error_, "the course folder " + LearnerFolder().string() + " cannot be written: Permission denied");
  fs::permissions(LearnerFolder(), fs::perms::owner_all);
}

}  // namespace
}  // namespace pc::terminal
