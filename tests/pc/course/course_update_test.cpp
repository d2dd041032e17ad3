// A learner's course folder kept up with the shipped course: missing files
// copied in whatever their case, earlier shipped versions brought to the
// current one in the rotation the learner left them in, changed files kept
// with the current version beside them once, a kill at any moment losing
// nothing, and "start again" leaving the shipped course alone.
#include "pc/course/course_update.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "pc/course/folder_files.h"
#include "pc/course/sha256.h"
#include "tests/pc/syscall_kills.h"
#include "tests/support/screen_test.h"

namespace pc::course {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// The line order "11-20,1-10" used below covers exactly this many lines, so the two must change
// together.
constexpr int kUnitItems = 20;

// A unit of 20 items, laid out as the practice program writes it.
std::string Unit(std::string_view tag) {
  std::string unit;
  for (int item = 1; item <= kUnitItems; ++item) {
    // The first line of Unit("one") is "one 1","one es" with CR LF. The number makes each line
    // different, so a changed order shows in the bytes.
    unit.append(1, '"').append(tag).append(" ").append(std::to_string(item)).append("\",\"");
    unit.append(tag).append(" es\"\r\n");
  }
  return unit;
}

// The unit after one complete run: its second half first.
std::string Rotated(const std::string& unit) {
  const LineOrder order = *ParseLineOrder("11-20,1-10");
  return *ReorderLines(unit, order);
}

// UNIT20.DAT is left out, so it gets a single form in the manifest and no line order, like the
// files that are not units.
bool IsUnit(const std::string& name) { return name.starts_with("UNIT") && name != "UNIT20.DAT"; }

// The manifest of some editions: every form a run leaves, and the current
// edition's line orders.
std::string ManifestOf(const std::vector<Files>& editions) {
  Manifest manifest;
  for (const Files& edition : editions) {
    for (const auto& [name, bytes] : edition) {
      // Form 0 is the file as shipped, and form 1 is a unit after one complete run. The hashes of
      // all editions are listed, which lets an older file be recognised in either state.
      manifest.AddForm(name, 0, Sha256Hex(bytes));
      if (IsUnit(name)) manifest.AddForm(name, 1, Sha256Hex(Rotated(bytes)));
    }
  }
  // The last edition in the list counts as the current one, so the list must not be empty and its
  // order matters.
  for (const auto& [name, bytes] : editions.back()) {
    if (IsUnit(name)) manifest.orders[name][1] = *ParseLineOrder("11-20,1-10");
  }
  return FormatManifest(manifest, "");
}

const Files kFirstEdition = {
    {"UNIT1.DAT", Unit("one")},          {"UNIT2.DAT", Unit("two")},
    {"UNIT20.DAT", Unit("story")},       {"set1.lst", "Unit 1 Greetings\r\n"},
    {"Spanish.src", "hola\r\n*\r\n"},    {"Spanish.eng", "hello\r\n*\r\n"},
};
// Against the first edition, UNIT1.DAT, UNIT20.DAT, set1.lst and Spanish.src have changed,
// UNIT3.DAT is new, and UNIT2.DAT and Spanish.eng are the same. The expected results below depend
// on these differences.
const Files kSecondEdition = {
    {"UNIT1.DAT", Unit("one, better")},     {"UNIT2.DAT", Unit("two")},
    {"UNIT3.DAT", Unit("three")},           {"UNIT20.DAT", Unit("story, better")},
    {"set1.lst", "Unit 1 Greetings and Farewells\r\n"},
    {"Spanish.src", "hola\r\nadiós\r\n*\r\n"}, {"Spanish.eng", "hello\r\n*\r\n"},
};

void WriteFiles(const fs::path& folder, const Files& files) {
  for (const auto& [name, bytes] : files) {
    // Opening truncates an existing file and follows a link. The temporary stream closes at the
    // end of the statement, so the bytes are on file before the next step reads them.
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
}

Files ReadFiles(const fs::path& folder) {
  Files files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // The check follows links: a link to a regular file is read as its target, while a dangling
    // link and a folder are passed over. Tests that care about links must ask for them separately.
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  return files;
}

// Holds a shipped and a learner's folder under one temporary root. A test first calls Install,
// which fills `course_`, then prepares the learner's folder and tops it up.
class CourseUpdate : public ::testing::Test {
 protected:
  CourseUpdate() {
    fs::create_directory(Shipped());
    fs::create_directory(Learner());
  }
  fs::path Shipped() const { return root_.Path() / "shipped"; }
  fs::path Learner() const { return root_.Path() / "learner"; }

  // The installed course: an edition and, when given, the manifest of all.
  void Install(const Files& edition, const std::vector<Files>& manifestOf = {}) {
    // Emptied first, so that a second Install in the same test leaves no file of the edition
    // before it.
    fs::remove_all(Shipped());
    fs::create_directory(Shipped());
    WriteFiles(Shipped(), edition);
    if (!manifestOf.empty()) std::ofstream(Shipped() / kManifestName) << ManifestOf(manifestOf);
    Descriptor folder;
    ASSERT_EQ(OpenFolder(Shipped().string(), folder), 0);
    FileFailure failure;
    std::string malformed;
    // A failed ASSERT leaves only this function, not the test that called it.
    ASSERT_TRUE(ReadShippedCourse(folder.get(), course_, failure, malformed)) << failure.name << malformed;
  }

  bool TopUpLearner(TopUpResult& result) {
    Descriptor folder;
    // If the folder can't be opened, `failure_` is not filled in and may still tell of an earlier
    // call.
    if (OpenFolder(Learner().string(), folder) != 0) return false;
    return TopUp(folder.get(), course_, result, failure_);
  }
  bool TopUpLearner() {
    TopUpResult ignored;
    return TopUpLearner(ignored);
  }

  // The learner's folder as the first edition left it after some runs:
  // unit 1 rotated, unit 2 rotated, the set list changed by the learner.
  void LearnerOfTheFirstEdition() {
    // Built from nothing each time, because the kill test calls this again after a run that may
    // have left half-finished files.
    fs::remove_all(Learner());
    fs::create_directory(Learner());
    Files files = kFirstEdition;
    files["UNIT1.DAT"] = Rotated(files["UNIT1.DAT"]);
    files["UNIT2.DAT"] = Rotated(files["UNIT2.DAT"]);
    files["set1.lst"] = "Unit 1 Greetings\r\nUnit 41 My Own Words\r\n";
    // Taken out before it is put back in lower case: on a case-sensitive file system both names
    // would otherwise exist side by side.
    files.erase("Spanish.eng");
    files["spanish.eng"] = kFirstEdition.at("Spanish.eng");  // the DOS name in another case
    WriteFiles(Learner(), files);
  }

  // What the second edition makes of it.
  Files UpgradedLearner() const {
    // The rotated UNIT1.DAT gets the new text in the same rotation. The learner's set1.lst matches
    // no shipped form, so it stays and the new one goes beside it as set1.new. The lower-case
    // spanish.eng keeps its name. The mark needs the edition of `course_`, so Install must have
    // run.
    return {
        {"UNIT1.DAT", Rotated(kSecondEdition.at("UNIT1.DAT"))},
        {"UNIT2.DAT", Rotated(kSecondEdition.at("UNIT2.DAT"))},
        {"UNIT3.DAT", kSecondEdition.at("UNIT3.DAT")},
        {"UNIT20.DAT", kSecondEdition.at("UNIT20.DAT")},
        {"set1.lst", "Unit 1 Greetings\r\nUnit 41 My Own Words\r\n"},
        {"set1.new", kSecondEdition.at("set1.lst")},
        {"Spanish.src", kSecondEdition.at("Spanish.src")},
        {"spanish.eng", kSecondEdition.at("Spanish.eng")},
        {kEditionMarkName, "edition " + course_.Edition() + "\n"},
    };
  }

  test_support::TemporaryDirectory root_;
  ShippedCourse course_;
  FileFailure failure_;
};

TEST_F(CourseUpdate, WithoutAManifestOnlyMissingFilesAreCopiedWhateverTheirCase) {
  Install(kSecondEdition);
  LearnerOfTheFirstEdition();
  const Files before = ReadFiles(Learner());
  TopUpResult result;
  ASSERT_TRUE(TopUpLearner(result)) << failure_.name;
  Files expected = before;
  // UNIT3.DAT is the only addition: spanish.eng counts as present despite its case. With no
  // manifest to recognise old versions by, UNIT1.DAT keeps the text of the first edition.
  expected["UNIT3.DAT"] = kSecondEdition.at("UNIT3.DAT");
  expected[kEditionMarkName] = "edition " + course_.Edition() + "\n";
  EXPECT_EQ(ReadFiles(Learner()), expected);
  EXPECT_EQ(result.added, std::vector<std::string>{"UNIT3.DAT"});
}

TEST_F(CourseUpdate, EarlierVersionsAreBroughtUpToDateInTheirRotationAndChangedFilesGetTheNewOneBeside) {
  Install(kSecondEdition, {kFirstEdition, kSecondEdition});
  LearnerOfTheFirstEdition();
  TopUpResult result;
  ASSERT_TRUE(TopUpLearner(result)) << failure_.name;
  EXPECT_EQ(ReadFiles(Learner()), UpgradedLearner());
  EXPECT_EQ(result.added, std::vector<std::string>{"UNIT3.DAT"});
  // Compared as a set, since the order of the upgrades is not fixed here. UNIT2.DAT is not among
  // them: both editions ship the same text, so the rotated copy is already current.
  EXPECT_EQ(std::set<std::string>(result.upgraded.begin(), result.upgraded.end()),
            (std::set<std::string>{"UNIT1.DAT", "UNIT20.DAT", "Spanish.src"}));
  EXPECT_EQ(result.besides, std::vector<std::string>{"set1.new"});
}

TEST_F(CourseUpdate, TheNewVersionBesideComesOncePerEdition) {
  Install(kSecondEdition, {kFirstEdition, kSecondEdition});
  LearnerOfTheFirstEdition();
  ASSERT_TRUE(TopUpLearner()) << failure_.name;
  // The edition has been recorded by the first top-up, so the second must report nothing at all,
  // even though set1.lst still differs from the shipped one.
  fs::remove(Learner() / "set1.new");
  TopUpResult again;
  ASSERT_TRUE(TopUpLearner(again)) << failure_.name;
  EXPECT_FALSE(fs::exists(Learner() / "set1.new")) << "the learner removed it";
  EXPECT_TRUE(again.added.empty() && again.upgraded.empty() && again.besides.empty());

  // A third edition: the NEW file of the second, as it was put there, is
  // brought up to date; one the learner changed stays.
  Files third = kSecondEdition;
  third["set1.lst"] = "Unit 1 Hello and Goodbye\r\n";
  third["Spanish.src"] = "hola\r\n*\r\n¿Qué tal?\r\n";
  // These are exactly the bytes the second edition put there, and the manifest knows them as a
  // form of set1.lst, so the file may be replaced. The notes in Spanish.src.new match no form and
  // must survive, although Spanish.src has a new version as well.
  std::ofstream(Learner() / "set1.new", std::ios::binary) << kSecondEdition.at("set1.lst");
  std::ofstream(Learner() / "Spanish.src", std::ios::binary) << "my own words\r\n";
  std::ofstream(Learner() / "Spanish.src.new", std::ios::binary) << "my notes\r\n";
  Install(third, {kFirstEdition, kSecondEdition, third});
  ASSERT_TRUE(TopUpLearner()) << failure_.name;
  const Files now = ReadFiles(Learner());
  EXPECT_EQ(now.at("set1.new"), third.at("set1.lst"));
  EXPECT_EQ(now.at("Spanish.src"), "my own words\r\n");
  EXPECT_EQ(now.at("Spanish.src.new"), "my notes\r\n");
}

TEST_F(CourseUpdate, LinksAndFilesOfOthersAreLeftAsTheyAre) {
  Install(kSecondEdition, {kFirstEdition, kSecondEdition});
  const test_support::TemporaryDirectory elsewhere;
  // The link's target holds text the manifest recognises as an earlier version. A regular file
  // with these bytes would be upgraded, so only its being a link can keep it unchanged.
  elsewhere.Write("UNIT1.DAT", kFirstEdition.at("UNIT1.DAT"));
  WriteFiles(Learner(), kFirstEdition);
  // The name has to be free first, since create_symlink fails on an existing file.
  fs::remove(Learner() / "UNIT1.DAT");
  fs::create_symlink(elsewhere.Path() / "UNIT1.DAT", Learner() / "UNIT1.DAT");
  // The target does not exist, yet the name counts as taken. Copying UNIT3.DAT in through this
  // link would create "missing" in the other folder.
  fs::create_symlink(elsewhere.Path() / "missing", Learner() / "UNIT3.DAT");
  ASSERT_TRUE(TopUpLearner()) << failure_.name;
  EXPECT_EQ(elsewhere.Read("UNIT1.DAT"), kFirstEdition.at("UNIT1.DAT")) << "never written through a link";
  EXPECT_TRUE(fs::is_symlink(Learner() / "UNIT1.DAT"));
  EXPECT_TRUE(fs::is_symlink(Learner() / "UNIT3.DAT"));
  EXPECT_FALSE(fs::exists(elsewhere.Path() / "missing"));
  EXPECT_EQ(ReadFiles(Learner()).at("UNIT2.DAT"), kSecondEdition.at("UNIT2.DAT"));
}

TEST_F(CourseUpdate, LeftoversOfOursGoAndEverythingElseStays) {
  Install(kSecondEdition, {kFirstEdition, kSecondEdition});
  WriteFiles(Learner(), kSecondEdition);
  // A leftover is a dot, the name of a course file in any case, another dot and six letters or
  // digits. Each of the last four names breaks one part of that pattern and must stay.
  const Files others = {
      {".UNIT1.DAT.a1B2c3", "a copy killed half way"},   // ours
      {".unit3.dat.ZZZZZZ", "ours, in another case"},    // ours
      {".UNIT1.DAT.a1B2c", "five letters"},
      {".UNIT41.DAT.a1B2c3", "not a course file"},
      {".notes.txt.a1B2c3", "the learner's"},
      {"UNIT1.DAT.a1B2c3", "not hidden"},
  };
  WriteFiles(Learner(), others);
  // One being filled by another start right now: locked.
  const Descriptor busy(::open((Learner() / ".UNIT2.DAT.BUSY00").c_str(), O_CREAT | O_WRONLY, 0644));
  // A flock belongs to the open file, not to the process, so the top-up meets this lock even
  // though it runs in the same process. It is held until `busy` closes at the end of the test.
  ASSERT_EQ(::flock(busy.get(), LOCK_EX), 0);
  ASSERT_TRUE(TopUpLearner()) << failure_.name;
  const Files now = ReadFiles(Learner());
  EXPECT_FALSE(now.contains(".UNIT1.DAT.a1B2c3"));
  EXPECT_FALSE(now.contains(".unit3.dat.ZZZZZZ"));
  for (const char* kept : {".UNIT1.DAT.a1B2c", ".UNIT41.DAT.a1B2c3", ".notes.txt.a1B2c3", "UNIT1.DAT.a1B2c3",
                           ".UNIT2.DAT.BUSY00"}) {
    EXPECT_TRUE(now.contains(kept)) << kept;
  }
}

TEST_F(CourseUpdate, AKillAtAnyMomentLosesNothingAndTheNextStartFinishes) {
  Install(kSecondEdition, {kFirstEdition, kSecondEdition});
  LearnerOfTheFirstEdition();
  const Files before = ReadFiles(Learner());
  const Files after = UpgradedLearner();
  // The first function puts the folder back to its starting state, the second is the work that
  // gets killed, and the third looks at what the kill left and then runs a normal start on it.
  const test_support::KilledRuns runs = test_support::KillAtEverySystemCall(
      [&] { LearnerOfTheFirstEdition(); },
      [&] { TopUpLearner(); },
      [&](int run) {
        SCOPED_TRACE("killed before system call " + std::to_string(run));
        for (const auto& [name, bytes] : ReadFiles(Learner())) {
          // A file must be wholly old or wholly new, so a half-written one under its real name
          // fails. Hidden names may hold anything, except the edition mark, which must be complete
          // if it is there.
          const bool asBefore = before.contains(name) && before.at(name) == bytes;
          const bool asAfter = after.contains(name) && after.at(name) == bytes;
          const bool leftover = name.starts_with('.') && name != kEditionMarkName;
          EXPECT_TRUE(asBefore || asAfter || leftover) << name << " is neither the old nor the new file";
        }
        // The folder is not reset before this start: it has to finish from whatever state the kill
        // left, and clear the leftovers away.
        ASSERT_TRUE(TopUpLearner()) << failure_.name;
        EXPECT_EQ(ReadFiles(Learner()), after) << "the next start finishes the upgrade and leaves nothing else";
      });
  EXPECT_TRUE(runs.ok);
  // Keeps the test from passing when hardly any kill took place.
  EXPECT_GT(runs.runs, 20) << "killed at every system call of the upgrade";
}

TEST_F(CourseUpdate, AFileOfTheCourseThatCannotBeReadLeavesTheEditionToTheNextStart) {
  Install(kSecondEdition, {kFirstEdition, kSecondEdition});
  // Set by hand after Install, as though reading this file had been refused. It is not part of the
  // edition, so all seven files that are can still be added to the empty folder. TopUp succeeds,
  // but without the mark the edition does not count as finished.
  course_.unreadable = {{"UNIT9.DAT", EACCES}};
  TopUpResult result;
  ASSERT_TRUE(TopUpLearner(result)) << failure_.name;
  EXPECT_EQ(result.added.size(), kSecondEdition.size()) << "the others are copied";
  EXPECT_FALSE(fs::exists(Learner() / kEditionMarkName)) << "the edition is not complete";
}

TEST_F(CourseUpdate, AMalformedManifestIsRefusedWithItsLine) {
  // Written directly, because Install requires the course to be read without failure.
  WriteFiles(Shipped(), kSecondEdition);
  std::ofstream(Shipped() / kManifestName) << "form UNIT1.DAT zero\n";
  Descriptor folder;
  ASSERT_EQ(OpenFolder(Shipped().string(), folder), 0);
  FileFailure failure;
  std::string malformed;
  EXPECT_FALSE(ReadShippedCourse(folder.get(), course_, failure, malformed));
  // The failure names the file and `malformed` gives the place in it.
  EXPECT_EQ(failure.name, kManifestName);
  EXPECT_EQ(malformed, "line 1 is not a form or an order line");
}

TEST_F(CourseUpdate, StartingAgainLeavesTheShippedCourseAndNothingElse) {
  Install(kSecondEdition, {kFirstEdition, kSecondEdition});
  const test_support::TemporaryDirectory elsewhere;
  elsewhere.Write("notes.txt", "kept where it is");
  LearnerOfTheFirstEdition();
  std::ofstream(Learner() / "UNIT41.DAT") << "the learner's own unit";
  std::ofstream(Learner() / ".UNIT1.DAT.a1B2c3") << "a leftover";
  // Both links lead to the same outside file. The first has a name the course doesn't know and is
  // removed; the second has the name of a course file and must give way to a real one. In neither
  // case may the target change.
  fs::create_symlink(elsewhere.Path() / "notes.txt", Learner() / "notes.txt");
  fs::create_symlink(elsewhere.Path() / "notes.txt", Learner() / "UNIT3.DAT");
  fs::create_directory(Learner() / "course");
  std::ofstream(Learner() / "course" / "UNIT1.DAT") << "an installed course inside";
  Descriptor folder;
  ASSERT_EQ(OpenFolder(Learner().string(), folder), 0);
  ASSERT_TRUE(ResetToShipped(folder.get(), course_, failure_)) << failure_.name;
  Files expected = kSecondEdition;
  expected[kEditionMarkName] = "edition " + course_.Edition() + "\n";
  EXPECT_EQ(ReadFiles(Learner()), expected);
  // ReadFiles follows links, so the comparison above can't tell a link from a file with the same
  // bytes.
  EXPECT_FALSE(fs::is_symlink(Learner() / "UNIT3.DAT"));
  // The target still exists, so false here means that the link itself is gone.
  EXPECT_FALSE(fs::exists(Learner() / "notes.txt"));
  EXPECT_EQ(elsewhere.Read("notes.txt"), "kept where it is");
  EXPECT_EQ(ReadFiles(Learner() / "course").at("UNIT1.DAT"), "an installed course inside") << "folders stay";
  // A reset leaves the folder complete with its mark, so a start right after it has nothing to do.
  TopUpResult result;
  ASSERT_TRUE(TopUpLearner(result)) << failure_.name;
  EXPECT_TRUE(result.added.empty() && result.upgraded.empty() && result.besides.empty());
}

TEST(NewVersionName, TheExtensionSaysNewUnlessTwoFilesShareTheirName) {
  // Spanish.src and Spanish.eng would both become Spanish.new, so there the ending is added to the
  // full name. Otherwise it replaces the extension in the same case: DAT gives NEW, lst gives new.
  // ORDER has no extension and gets one. The second field stays empty, as the cases differ only in
  // names.
  const std::vector<ShippedFile> files = {{"UNIT7.DAT", ""}, {"set1.lst", ""}, {"Spanish.src", ""},
                                          {"Spanish.eng", ""}, {"ORDER", ""}, {"LEXOR.SCN", ""}};
  const std::map<std::string, std::string> cases = {
      {"UNIT7.DAT", "UNIT7.NEW"}, {"set1.lst", "set1.new"}, {"Spanish.src", "Spanish.src.new"},
      {"ORDER", "ORDER.NEW"}, {"LEXOR.SCN", "LEXOR.NEW"},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(NewVersionName(name, files), expected) << name;
}

}  // namespace
}  // namespace pc::course
