/*
 * Checks the DOS-style file calls, the ways a program ends, its console output and its heap, on
 * the machine that the ScreenTest fixture supplies. File tests put files in the fixture's folder,
 * call by bare name, and compare the returned error number with what the folder holds afterwards.
 * Tests of a program's end pass a lambda to Machine().Run and read the exit code, message or next
 * program from its result. Where a test needs other settings, it changes a copy of DefaultSettings
 * and hands it to UseMachine before it uses the machine.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>

#include "pc/dos.h"
#include "pc/heap.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/screen_memory.h"
#include "tests/support/screen_test.h"

namespace {

using test_support::ScreenTest;
namespace dos = pc::dos;

class Dos : public ScreenTest {};

TEST_F(Dos, FilesOpenReadAndReportDosErrors) {
  Files().Write("UNIT1.DAT", "hello");
  std::string contents;
  EXPECT_EQ(dos::ReadWholeFile("UNIT1.DAT", contents), 0);
  EXPECT_EQ(contents, "hello");
  EXPECT_EQ(dos::ReadWholeFile("unit1.dat", contents), 0) << "names have no case";
  EXPECT_EQ(contents, "hello");
  EXPECT_EQ(dos::ReadWholeFile("UNIT2.DAT", contents), dos::error::kFileNotFound);

  dos::Handle handle = 0;
  ASSERT_EQ(dos::Open("UNIT1.DAT", dos::OpenMode::Read, handle), 0);
  EXPECT_EQ(dos::Seek(handle, 2), 0);
  char buffer[8] = {};
  // From offset 2 of "hello" three bytes remain. This read takes them all and leaves the position
  // at the end, so asking for even one more byte must fail.
  EXPECT_EQ(dos::ReadExactly(handle, buffer, 3), 0);
  EXPECT_EQ(std::string(buffer, 3), "llo");
  EXPECT_EQ(dos::ReadExactly(handle, buffer, 1), dos::error::kReadPastEnd);
  EXPECT_EQ(dos::Close(handle), 0);
  EXPECT_EQ(dos::Close(handle), dos::error::kInvalidHandle);
}

TEST_F(Dos, OpeningAFileShowsTheScreenFirst) {
  Files().Write("UNIT1.DAT", "hello");
  dos::Handle handle = 0;
  for (const char* name : {"UNIT1.DAT", "UNIT2.DAT"}) {
    // The count is taken afresh for each name. UNIT2.DAT does not exist, which shows that a
    // failing Open brings the screen up to date as well.
    const int shown = Machine().ShowCount();
    dos::Open(name, dos::OpenMode::Read, handle);
    EXPECT_EQ(Machine().ShowCount(), shown + 1) << name;
  }
  // The failed second Open must leave the first file's handle usable in this variable, or this
  // Close would not return 0.
  EXPECT_EQ(dos::Close(handle), 0);
}

TEST_F(Dos, OnlyPlainNamesInTheCurrentDirectory) {
  const char* names[] = {"", ".", "..", "a/b", "..\\x", "../x", "1/../../x"};
  for (const char* name : names) {
    std::string contents;
    EXPECT_EQ(dos::ReadWholeFile(name, contents), dos::error::kPathNotFound) << name;
    EXPECT_EQ(dos::ReplaceWholeFile(name, "x"), dos::error::kPathNotFound) << name;
  }
  std::string unused;
  // The length is given because a view made from the bare literal would stop at the zero byte and
  // pass the valid name "a".
  EXPECT_EQ(dos::ReadWholeFile(std::string_view("a\0b", 3), unused), dos::error::kPathNotFound);
  EXPECT_FALSE(dos::IsPlainFileName("x/y"));
  EXPECT_TRUE(dos::IsPlainFileName("set2.5.lst"));
}

TEST_F(Dos, ReplaceWholeFileLeavesNoPartialFile) {
  Files().Write("unit5.dat", "old");
  // The name is asked for in capitals while the file on disk is in small letters; the replacement
  // must find it and not create a second file.
  EXPECT_EQ(dos::ReplaceWholeFile("UNIT5.DAT", "new contents"), 0);
  EXPECT_EQ(Files().Read("unit5.dat"), "new contents");
  EXPECT_EQ(Files().Names(), std::set<std::string>{"unit5.dat"}) << "the file keeps its spelling, nothing beside it";

  // A folder that cannot be written: the old file stays whole.
  ::chmod(Files().Path().c_str(), 0555);
  // Root may write to a folder whatever its mode, so the refusal is expected only for other users.
  const bool root = ::geteuid() == 0;
  if (!root) {
    EXPECT_NE(dos::ReplaceWholeFile("unit5.dat", "lost"), 0);
  }
  ::chmod(Files().Path().c_str(), 0755);
  EXPECT_EQ(Files().Read("unit5.dat"), "new contents");
}

TEST_F(Dos, ReadOnlyFilesAreNotReplacedAndOthersKeepTheirMode) {
  Files().Write("UNIT7.DAT", "old");
  const std::string path = (Files().Path() / "UNIT7.DAT").string();
  ::chmod(path.c_str(), 0444);
  // Putting a new file in an old one's place needs write permission on the folder, not on the
  // file, so the system alone would not refuse a 0444 file.
  EXPECT_EQ(dos::ReplaceWholeFile("UNIT7.DAT", "new"), dos::error::kAccessDenied);
  EXPECT_EQ(Files().Read("UNIT7.DAT"), "old");
  ::chmod(path.c_str(), 0640);
  EXPECT_EQ(dos::ReplaceWholeFile("UNIT7.DAT", "new"), 0);
  struct stat info {};
  ::stat(path.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(Files().Read("UNIT7.DAT"), "new");
}

TEST_F(Dos, AFifoIsNoFileAndDoesNotHang) {
  ::mkfifo((Files().Path() / "set3.lst").c_str(), 0644);
  std::string contents;
  // Opening a FIFO for reading normally blocks until a writer appears, and there is none here. The
  // call must notice the file type and return an error.
  EXPECT_EQ(dos::ReadWholeFile("set3.lst", contents), dos::error::kAccessDenied);
}

TEST_F(Dos, ProgramEndsRunHooksLastFirst) {
  std::string order;
  // The lambda promises an int but has no return statement, which is sound only because Terminate
  // does not come back.
  const auto result = Machine().Run([&](const std::vector<std::string>& args) -> int {
    EXPECT_EQ(args, std::vector<std::string>{"NT"});
    dos::AddExitHook([&] { order += "1"; });
    dos::AddExitHook([&] { order += "2"; });
    dos::Terminate(7);
  }, {"NT"});
  EXPECT_EQ(result.exitCode, 7);
  EXPECT_EQ(order, "21");
}

TEST_F(Dos, RunErrorStopsWithItsNumberAndLine) {
  const auto result = Machine().Run([](const std::vector<std::string>&) -> int { dos::RunError(2); });
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_TRUE(result.message.starts_with("Runtime error 2 at ")) << result.message;
  EXPECT_TRUE(result.message.ends_with(".\r\n")) << result.message;
  // Comparing lengths pins the address to four digits, a colon and four digits without fixing
  // their values.
  EXPECT_EQ(result.message.size(), std::string("Runtime error 2 at 0000:0000.\r\n").size());
}

// The address names the caller: the segment its source file, the offset its
// line, so one stop always reads the same.
TEST_F(Dos, RunErrorAddressNamesTheCallersFileAndLine) {
  int firstLine = 0;
  int secondLine = 0;
  const auto first = Machine().Run([&](const std::vector<std::string>&) -> int {
    // The RunError call must stay on the very next line; anything put between the two makes the
    // recorded number wrong.
    firstLine = __LINE__ + 1;
    dos::RunError(5);
  });
  const auto second = Machine().Run([&](const std::vector<std::string>&) -> int {
    secondLine = __LINE__ + 1;
    dos::RunError(5);
  });
  const std::string prefix = "Runtime error 5 at ";
  ASSERT_TRUE(first.message.starts_with(prefix)) << first.message;
  ASSERT_TRUE(second.message.starts_with(prefix)) << second.message;
  // Nine characters make up the address: the first five are the segment with its colon, the last
  // four the offset.
  const std::string firstAddress = first.message.substr(prefix.size(), 9);
  const std::string secondAddress = second.message.substr(prefix.size(), 9);
  EXPECT_EQ(firstAddress.substr(0, 5), secondAddress.substr(0, 5));
  char expected[8];
  std::snprintf(expected, sizeof expected, "%04X", firstLine);
  EXPECT_EQ(firstAddress.substr(5), expected);
  std::snprintf(expected, sizeof expected, "%04X", secondLine);
  EXPECT_EQ(secondAddress.substr(5), expected);
}

TEST_F(Dos, ConsoleOutputIsKeptForTheTerminal) {
  const auto result = Machine().Run([](const std::vector<std::string>&) {
    dos::WriteConsole("OUT OF MEMORY!!\r\n");
    return 0;
  });
  EXPECT_EQ(result.message, "OUT OF MEMORY!!\r\n");
  ExpectText(1, 1, "OUT OF MEMORY!!");
}

TEST_F(Dos, StartProgramOnlyWhenItExists) {
  EXPECT_EQ(dos::StartProgram("infopgs"), dos::error::kFileNotFound);
  EXPECT_EQ(dos::StartProgram("../bin/sh"), dos::error::kPathNotFound);
  Machine().SetProgramsAvailable({"infopgs"});
  const auto result = Machine().Run([](const std::vector<std::string>&) {
    dos::StartProgram("infopgs");
    return 3;
  });
  // Exit code 0 and not 3 shows that a successful StartProgram ends the running program, so the
  // return after it is not reached.
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.startProgram, "infopgs");
}

TEST_F(Dos, TheLastScreenIsShownAtTheEndWhereTheFrontEndKeepsItInView) {
  for (const bool kept : {false, true}) {
    pc::MachineSettings settings = DefaultSettings();
    settings.showFinalScreen = kept;
    UseMachine(settings);
    int shownBeforeTheEnd = 0;
    Machine().Run([&](const std::vector<std::string>&) {
      pc::ScreenMemory()[0] = 'x';  // drawn, but no wait to show it
      // Counted as the program's last act, so any later difference comes from the end of the run
      // alone.
      shownBeforeTheEnd = Machine().ShowCount();
      return 0;
    });
    EXPECT_EQ(Machine().ShowCount(), shownBeforeTheEnd + (kept ? 1 : 0)) << (kept ? "kept" : "not kept");
  }
}

TEST_F(Dos, ScriptThatRunsOutEndsTheProgram) {
  const auto result = Machine().Run([](const std::vector<std::string>&) {
    // No key has been scripted, so this wait ends the run with kScriptEnded and the return below
    // is not reached.
    pc::ReadKey();
    return 0;
  });
  EXPECT_EQ(result.exitCode, pc::headless::HeadlessMachine::kScriptEnded);
}

TEST_F(Dos, HeapOfASetSize) {
  pc::MachineSettings settings = DefaultSettings();
  settings.heapBytes = 1000;
  UseMachine(settings);
  EXPECT_EQ(pc::MaxAvail(), 1000u);
  EXPECT_TRUE(pc::TakeHeap(600));
  // Only 400 bytes are left after the first take. The refusal takes nothing, so giving back 600
  // once restores the full 1000.
  EXPECT_FALSE(pc::TakeHeap(600));
  pc::ReturnHeap(600);
  EXPECT_EQ(pc::MaxAvail(), 1000u);
}

}  // namespace
