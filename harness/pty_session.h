#pragma once
// End-to-end test harness: one of the package's programs in a
// pseudo-terminal, read back through a terminal emulator (libvterm).
//
//   e2e::PtySession session(e2e::Launch("termcheck", {"--mute"}));
//   ASSERT_TRUE(session.WaitForPrompt("termcheck")) << session.Screen();
//   session.Send("\x1b[A");                       // the Up key, as xterm sends it
//   ASSERT_TRUE(session.WaitForText("scan  72"));
//   EXPECT_EQ(session.CellAt(4, 6).text, "☺");    // 1-based row and column
//   session.Signal(SIGTERM);
//   EXPECT_EQ(session.WaitForExit(), 128 + SIGTERM);
//   EXPECT_TRUE(session.TerminalState().Restored());
//
// Every wait reads the program's output as it comes (poll, no busy loop) and
// gives up after its timeout. Rows and columns are 1-based, as on the PC.
// Keys meant for a prompt are sent once the program waits for them
// (WaitForPrompt, WaitUntilReady), never merely when its text shows: the
// program may still be drawing, or about to throw typed-ahead keys away.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

using std::chrono::milliseconds;
inline constexpr milliseconds kDefaultTimeout{5000};

// The folder of the built programs: LEXOR_BIN_DIR when it is set, or
// else the test program's own folder (where the build puts them all).
std::filesystem::path BinaryDirectory();
// The source tree: LEXOR_SOURCE_DIR, as CTest sets it (for data/ files).
std::filesystem::path SourceDirectory();

// What to start, and in what terminal:
//   e2e::Launch("lexor", {"NT"}).Term("xterm").In(folder).Size(25, 80)
struct Launch {
  explicit Launch(std::string programName, std::vector<std::string> arguments = {})
      : program(std::move(programName)), args(std::move(arguments)) {}
  Launch& Term(std::string type) { term = std::move(type); return *this; }
  Launch& In(std::filesystem::path folder) { directory = std::move(folder); return *this; }
  Launch& Size(int rowCount, int columnCount) { rows = rowCount; columns = columnCount; return *this; }
  Launch& Environment(std::string setting) { environment.push_back(std::move(setting)); return *this; }
  Launch& Args(std::vector<std::string> arguments) { args = std::move(arguments); return *this; }
  // Started with these signals blocked, as a program started by a hand-off.
  Launch& Blocking(std::vector<int> signals) { blocked = std::move(signals); return *this; }
  // Told that its screen was handed over on its own terminal (on the
  // alternate screen, as a program of the package hands it over).
  Launch& HandedOverHere() { handedOverHere = true; return *this; }

  std::string program;  // a file name in BinaryDirectory(), or a path with '/'
  std::vector<std::string> args;
  std::string term = "xterm-256color";
  std::filesystem::path directory;  // working directory; empty: the test's own
  int rows = 25;
  int columns = 80;
  std::vector<std::string> environment;  // more NAME=VALUE settings
  std::vector<int> blocked;
  bool handedOverHere = false;
};

// A cell as the terminal shows it.
struct Cell {
  std::string text;     // UTF-8; " " for an empty cell
  int foreground = -1;  // palette index (0-255); -1 for the terminal's default
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
};

// The terminal's cursor as the program last set it.
enum class CursorShape { Block, Underline, Bar };
struct Cursor {
  bool visible = true;
  CursorShape shape = CursorShape::Block;  // the terminal's own until the program sets one
  bool blinking = false;
  int row = 1, column = 1;  // 1-based
};

// What the program left behind in the terminal.
struct TerminalModes {
  bool echo = false;           // termios ECHO
  bool lineMode = false;       // termios ICANON
  bool signalKeys = false;     // termios ISIG: Ctrl+C, Ctrl+Z and Ctrl+\ send signals
  bool breakInterrupts = false;  // termios BRKINT: a break sends SIGINT
  bool asAtStart = false;      // every termios setting as the terminal started with
  bool mainScreen = false;     // not on the alternate screen
  bool cursorVisible = false;
  bool Restored() const { return echo && lineMode && signalKeys && asAtStart && mainScreen && cursorVisible; }
};

class PtySession {
 public:
  // Starts the program (TERM as given, LC_ALL=C.UTF-8, LINES and COLUMNS
  // unset). Fails the test and leaves Running() false when it cannot.
  explicit PtySession(const Launch& launch);
  ~PtySession();  // kills the program if it still runs
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Types bytes as the terminal would send them for keys.
  void Send(std::string_view bytes);
  // Reads output for this long.
  void Pump(milliseconds time);
  // Reads until the screen shows the text (on any row, or on `row`).
  bool WaitForText(std::string_view utf8, milliseconds timeout = kDefaultTimeout);
  bool WaitForRowText(int row, std::string_view utf8, milliseconds timeout = kDefaultTimeout);
  // Reads until the program has written nothing for `quiet`; false when it
  // was still writing at the timeout.
  bool WaitForQuiet(milliseconds quiet, milliseconds timeout = kDefaultTimeout);
  // Reads until the program is ready for a key: the terminal's foreground
  // process (the program, or what a shell runs) asleep in a wait for input
  // with no time limit (ppoll or pselect without a timeout, or a read of
  // standard input, as /proc shows it: the front end's wait for a key is
  // such a ppoll) and all it wrote read, so that the
  // screen has settled and whatever it does before a key (a message box
  // throws away the keys typed ahead) is done. A key sent then is the next
  // one it reads. False when it was not ready at the timeout.
  bool WaitUntilReady(milliseconds timeout = kDefaultTimeout);
  // The text on the screen (anywhere, or on `row`), and the program ready
  // for a key.
  bool WaitForPrompt(std::string_view utf8, milliseconds timeout = kDefaultTimeout);
  bool WaitForRowPrompt(int row, std::string_view utf8, milliseconds timeout = kDefaultTimeout);
  // Whether the program is ready for a key now (see WaitUntilReady).
  bool WaitsForAKey() const;
  // Changes the terminal's size (the program gets SIGWINCH).
  void Resize(int rows, int columns);

  std::string Row(int row) const;  // the whole row as UTF-8
  std::string Screen() const;      // every row, for failure messages
  Cell CellAt(int row, int column) const;
  Cursor CursorNow() const;
  // Bytes the program has written so far, as they came.
  const std::string& Output() const { return output_; }
  // The screen as it was once the first `bytes` of the output had come
  // (every row, as Screen gives them), and whether that was the main screen.
  std::string ScreenAfter(std::size_t bytes, bool* mainScreen = nullptr) const;

  void Signal(int signo);
  bool Running() const { return running_; }
  pid_t Pid() const { return pid_; }
  // The exit code, 128 + N for a program ended by signal N; nothing when it
  // still runs at the timeout. Reads the last output first.
  std::optional<int> WaitForExit(milliseconds timeout = kDefaultTimeout);
  // The modes of the pseudo-terminal (after the exit: as the program left
  // them), the screen and the cursor.
  TerminalModes TerminalState() const;

 private:
  bool ReadOutput(milliseconds wait);  // false when nothing came
  pid_t ForegroundPid() const;
  static long VoluntarySwitches(pid_t pid);  // of the process's own thread
  void Reap(bool block);

  int rows_ = 0;
  int columns_ = 0;
  int master_ = -1;
  int slave_ = -1;  // kept open to read the modes after the exit
  std::string startModes_;  // the termios settings the terminal started with
  pid_t pid_ = -1;
  bool running_ = false;
  int exitCode_ = -1;
  std::string output_;
  // Keys sent since the program was last seen ready: to whom, and how often
  // that one had slept by then.
  bool sentSinceReady_ = false;
  pid_t sentTo_ = -1;
  long switchesAtSend_ = 0;
  std::size_t fed_ = 0;  // how much of it the emulator has been given
  struct Emulator;
  std::unique_ptr<Emulator> emulator_;
};

}  // namespace e2e
