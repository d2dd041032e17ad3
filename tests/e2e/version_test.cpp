// What --version and --help say: the folder a program would work in and
// why, and whether it would have sound; asking never makes the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness/pty_session.h"
#include "tests/support/screen_test.h"

namespace {

namespace fs = std::filesystem;

// One run of a program: `folderFiles` are created in its working folder beforehand, `environment`
// holds extra NAME=value settings, and `lines` is the whole expected output in order, without line
// ends.
struct Case {
  const char* name;
  std::string program;
  std::vector<std::string> args;
  std::vector<std::string> folderFiles;
  std::vector<std::string> environment;
  std::vector<std::string> lines;  // "<folder>" and "<learner>" stand for the two folders
};

// Replaces the first occurrence of each placeholder, so a line may name a folder once. With a
// folder of /tmp/a, "files: <folder>/elsewhere (named by --data)" becomes "files: /tmp/a/elsewhere
// (named by --data)". A line without placeholders comes back unchanged.
std::string Filled(std::string line, const fs::path& folder, const fs::path& learner) {
  for (const auto& [name, path] : {std::pair{"<folder>", folder}, std::pair{"<learner>", learner}}) {
    const std::size_t at = line.find(name);
    if (at != std::string::npos) line.replace(at, std::string(name).size(), path.string());
  }
  return line;
}

TEST(VersionAndHelp, SayTheFolderAndTheSound) {
  const std::string lessonFiles = "LEXOR.SCN, or all three of Spanish.src, Spanish.phr and Spanish.eng";
  const std::string setLists = "a set list, one of set1.lst to set5.lst";
  // SDL's disk driver writes sound to a file instead of a device, so "sound: on" can be expected
  // on a machine without audio hardware; /dev/null swallows the output.
  const std::string workingDisk = "SDL_AUDIODRIVER=disk";
  const Case cases[] = {
      {"lexor beside its files, muted",
       "lexor",
       {"--version", "--mute"},
       {"LEXOR.SCN"},
       {},
       {"LEXOR - Spanish vocabulary lesson, version 1.1.0",
        "files: <folder> (the current folder, which holds " + lessonFiles + ")", "sound: off (--mute)"}},
      {"praxo in an empty folder, with a sound device",
       "praxo",
       {"--version"},
       {},
       {workingDisk, "SDL_DISKAUDIOFILE=/dev/null"},
       {"PRAXO - Spanish vocabulary practice, version 1.1.0",
        "files: <learner> (the learner's course folder: the current folder does not hold " + setLists + ")",
        "sound: on"}},
      {"praxo without a sound driver",
       "praxo",
       {"--version", "--data", "elsewhere"},
       {},
       {"SDL_AUDIODRIVER=none-such"},
       {"PRAXO - Spanish vocabulary practice, version 1.1.0", "files: <folder>/elsewhere (named by --data)",
        "sound: off (no audio driver: Audio target 'none-such' not available)"}},
      {"termcheck uses no files", "termcheck", {"--version", "--mute"}, {}, {},
       {"termcheck: shows how this terminal draws and types the emulated PC, version 1.1.0", "sound: off (--mute)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh folders for each case keep one case's files from deciding the folder reported for the
    // next.
    test_support::TemporaryDirectory folder, dataHome;
    // The content is a mere "x": the expected answer depends on the file names being there, not on
    // valid lesson data.
    for (const std::string& name : c.folderFiles) folder.Write(name, "x");
    e2e::Launch launch(c.program, c.args);
    launch.In(folder.Path()).Environment("XDG_DATA_HOME=" + dataHome.Path().string());
    for (const std::string& setting : c.environment) launch.Environment(setting);
    e2e::PtySession session(launch);
    EXPECT_EQ(session.WaitForExit(), 0);
    std::string expected;
    // The program writes to a pseudo-terminal, which turns a line feed into CR LF, hence the
    // "\r\n" after each expected line.
    for (const std::string& line : c.lines) expected += Filled(line, folder.Path(), dataHome.Path() / "lexor-spanish") + "\r\n";
    // Comparing the whole output also catches an additional line, such as a "files:" line from
    // termcheck.
    EXPECT_EQ(session.Output(), expected);
    EXPECT_TRUE(fs::is_empty(dataHome.Path())) << "--version makes no folder";
  }
}

// The working folder is empty, so the learner's folder is the one in use. The help must give both
// the general rule, with its variable names unexpanded, and the actual path that the rule leads to
// in this run.
TEST(VersionAndHelp, HelpTellsTheRuleAndTheFolderNow) {
  test_support::TemporaryDirectory folder, dataHome;
  e2e::PtySession session(e2e::Launch("lexor", {"--help"})
                              .In(folder.Path())
                              .Environment("XDG_DATA_HOME=" + dataHome.Path().string()));
  EXPECT_EQ(session.WaitForExit(), 0);
  const std::string& text = session.Output();
  for (const char* part : {"--data DIR", "$XDG_DATA_HOME/lexor-spanish", "~/.local/share/lexor-spanish",
                           "the learner's course folder"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
  EXPECT_NE(text.find((dataHome.Path() / "lexor-spanish").string()), std::string::npos) << text;
  EXPECT_TRUE(fs::is_empty(dataHome.Path()));
}

}  // namespace
