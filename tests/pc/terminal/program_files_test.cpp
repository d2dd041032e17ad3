// Which names the terminal front end will start as programs of the package.
#include "pc/terminal/program_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/screen_test.h"

namespace pc::terminal {
namespace {

// One script is set up to be accepted, and the refused entries differ from it in one respect where
// possible, so a check dropped from IsProgramFile turns a refusal into an acceptance.
TEST(ProgramFiles, OnlyExecutableFilesOfTheFolderByPlainName) {
  const test_support::TemporaryDirectory folder;
  const std::filesystem::path dir = folder.Path();
  folder.Write("praxo", "#!/bin/sh\n");
  std::filesystem::permissions(dir / "praxo", std::filesystem::perms::owner_all);
  folder.Write("notes", "text");
  folder.Write("sub\\praxo", "#!/bin/sh\n");  // a plain name on Linux, a path in DOS
  std::filesystem::permissions(dir / "sub\\praxo", std::filesystem::perms::owner_all);
  std::filesystem::create_directory(dir / "tools");
  // Gives the folder the execute bit too, so permissions alone would let it pass and only its file
  // type can refuse it.
  std::filesystem::permissions(dir / "tools", std::filesystem::perms::owner_all);

  EXPECT_TRUE(IsProgramFile(dir.string(), "praxo"));
  EXPECT_FALSE(IsProgramFile(dir.string(), "notes")) << "not executable";
  EXPECT_FALSE(IsProgramFile(dir.string(), "tools")) << "a folder";
  EXPECT_FALSE(IsProgramFile(dir.string(), "missing"));
  EXPECT_FALSE(IsProgramFile(dir.string(), ""));
  EXPECT_FALSE(IsProgramFile(dir.string(), "."));
  // This path leads back to the accepted script, so the file itself passes and the refusal has to
  // come from the name.
  EXPECT_FALSE(IsProgramFile(dir.string(), "../" + dir.filename().string() + "/praxo")) << "not a plain name";
  EXPECT_FALSE(IsProgramFile(dir.parent_path().string(), dir.filename().string() + "/praxo"));
  EXPECT_FALSE(IsProgramFile(dir.string(), "sub\\praxo")) << "a backslash names a DOS folder";
}

TEST(ProgramFiles, ExecutableFolderHoldsThisTest) {
  // Ties the test to its own binary's name: renaming pc_tests means changing this line.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ExecutableFolder()) / "pc_tests"));
}

}  // namespace
}  // namespace pc::terminal
