#pragma once
// DOS services: files in the current directory, program end, exit hooks,
// console output, starting another program.
//
// Every file service returns a DOS error number, 0 for success. A file name
// must be a plain name in the current directory: a name holding '/', '\' or
// NUL, an empty name, "." and ".." give error 3 and touch nothing. Names are
// matched without regard to case when no file has the exact name, as DOS does.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pc::dos {

namespace error {
inline constexpr std::uint16_t kNone = 0;
inline constexpr std::uint16_t kFileNotFound = 2;
inline constexpr std::uint16_t kPathNotFound = 3;
inline constexpr std::uint16_t kTooManyOpenFiles = 4;
inline constexpr std::uint16_t kAccessDenied = 5;
inline constexpr std::uint16_t kInvalidHandle = 6;
inline constexpr std::uint16_t kSharingViolation = 32;  // someone else changed the file
inline constexpr std::uint16_t kReadPastEnd = 100;
inline constexpr std::uint16_t kWriteFailure = 101;
}  // namespace error

using Handle = int;

enum class OpenMode {
  Read,    // an existing file, for reading
  Write,   // an existing file, for writing in place
  Create,  // a new or emptied file, for writing
};

// Whether a name is a plain file name in the current directory.
bool IsPlainFileName(std::string_view name);

std::uint16_t Open(std::string_view name, OpenMode mode, Handle& handle);
// Reads up to count bytes; got tells how many came (0 at the end).
std::uint16_t Read(Handle handle, void* buffer, std::size_t count, std::size_t& got);
// Reads exactly count bytes, or fails with 100 (read past end).
std::uint16_t ReadExactly(Handle handle, void* buffer, std::size_t count);
std::uint16_t Write(Handle handle, const void* buffer, std::size_t count);
std::uint16_t Seek(Handle handle, std::uint32_t position);
// Closes the file; a file written is flushed to the disk first.
std::uint16_t Close(Handle handle);
// Renames a file, replacing any file of the new name in one step.
std::uint16_t Rename(std::string_view from, std::string_view to);
std::uint16_t Delete(std::string_view name);

// Reads a whole file at once.
std::uint16_t ReadWholeFile(std::string_view name, std::string& contents);
// Writes a whole file safely: the contents go into a new file of its own,
// made beside the old file (unnamed while it is written where the disk
// allows, so that a program killed on the way leaves nothing behind; else
// under a fresh name that nobody else holds), flushed, given the old file's
// permissions and owner, and then put in the old file's place in one step.
// On any failure the old file is left as it was. A new file that a program
// killed between naming it and putting it in place left behind (the name
// of the file, a dot, six hexadecimal digits, ".$$$") is removed by the
// next replacement of that file.
// - A file without write permission is read-only and gives 5 (access
//   denied), as DOS refuses a read-only file.
// - A file that no new file can replace keeping its owner, group and mode
//   (a folder the user cannot write, or an append-only one; the user's file
//   of a group the user is not in; a teacher's group-writable file) is
//   rewritten in its own place instead, when the machine has a state folder
//   (MachineSettings::stateFolder) and the file has no other name: a copy
//   of its old bytes is kept there until the new ones are flushed, and a
//   program killed meanwhile has its file put back as it was at the next
//   start of a machine. Otherwise 5.
// - A symbolic link is followed: the file it leads to is replaced in its own
//   folder and the link stays. A link is followed only when it belongs to
//   the user running the program or to the owner of the file it leads to;
//   otherwise, and for a link that leads nowhere, 5.
// - With `expected` (what the file held when it was read), the file is
//   replaced only while it still holds exactly that; a file changed or
//   removed meanwhile is left alone and gives 32 (sharing violation).
//
// Test hook: when the environment variable LEXOR_TEST_REPLACE_PAUSE names a
// FIFO, the service stops once the new file is written and flushed, before
// anything else: it writes the line "paused" to the FIFO, then waits until
// a writer opens the FIFO and closes it again. The end-to-end tests kill the
// program there. Anything but a FIFO of that name is left alone.
std::uint16_t ReplaceWholeFile(std::string_view name, std::string_view contents,
                               std::optional<std::string_view> expected = std::nullopt);

// Adds one line at the end of a file, made when it is missing (or empty)
// with `header` as its first line. The line goes in one write at the end of
// the file (opened for appending, so that two programs adding lines at once
// never mix them) and is flushed to the disk before the service returns.
// A line only partly written (the disk filled up) is taken back. When the
// file ends in the middle of a line (one cut short by a crash), a line end
// comes first, so that the new line stands whole.
// Lines end in a line feed; `line` and `header` hold none. As for a
// replacement, a file without write permission gives 5, and so does a new
// file in a folder without it (a write-protected disk) and a symbolic link
// of that name, which is never followed.
std::uint16_t AppendLine(std::string_view name, std::string_view line, std::string_view header);

// A notice for the user (UTF-8) about something that failed without
// stopping the program: handed to the front end when the program has ended,
// after its own screens (RunResult::notices). The same text is kept once.
void LeaveNotice(std::string_view text);

// Ends the program with an exit code. Exit hooks run, the terminal is
// restored. Implemented by unwinding to the machine's top level: programs
// must not catch it (no catch (...)).
[[noreturn]] void Terminate(int exitCode);

// The run-time error stop: ends the program with exit code `code` and the
// line "Runtime error N at SSSS:OOOO." after the terminal is restored. The
// address names the place in the program that stopped: the segment stands for
// the source file, the offset is the line. The defaults take the caller's
// file and line (compiler built-ins that GCC and Clang share).
[[noreturn]] void RunError(std::uint16_t code, const char* file = __builtin_FILE(), int line = __builtin_LINE());

// Exit hooks run at every end of the program (normal end, Terminate,
// RunError, a signal), the last installed first.
void AddExitHook(std::function<void()> hook);

// Plain console output: written at the cursor on the screen (teletype) and
// kept, so that it is still shown on the user's terminal after the program
// has ended.
void WriteConsole(std::string_view cp437);

// Starts another program of the package by file name in place of this one.
// It is looked up in the folder of the running program, never on a search
// path. Returns 2 when it does not exist; otherwise it does not return: the
// program ends as by Terminate(0) and the other one starts.
std::uint16_t StartProgram(std::string_view name);

// The exception Terminate, RunError and StartProgram throw to reach the top
// level. Only the machine's runner catches it.
struct ProgramEnd {
  int exitCode = 0;
  std::string message;       // CP437 text printed after the terminal is restored
  std::string startProgram;  // a program to start next, or empty
};

}  // namespace pc::dos
