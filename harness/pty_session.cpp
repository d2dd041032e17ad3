/*
 * Runs a program on a pseudo-terminal and feeds what it writes to a libvterm emulator, so that a
 * test can send keys and look at the screen, the cursor and the terminal modes. Output reaches the
 * emulator when ReadOutput runs; the waits call it in slices until their condition holds or the
 * deadline passes, while Row, Screen, CellAt and CursorNow look at the emulator as it stands. The
 * raw bytes stay in output_, from which ScreenAfter replays a beginning. Send notes how often the
 * program had slept, and WaitUntilReady uses that to tell a new wait for a key from an old one.
 */
#include "harness/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "pc/code_page.h"
#include "pc/utf8.h"
#include "pc/write_all.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSignalExitBase = 128;
constexpr milliseconds kPollSlice{20};
constexpr milliseconds kReadySlice{2};  // how often a wait looks whether the program waits for a key
constexpr int kCannotStart = 127;

// A variable that is set but empty counts as unset.
std::filesystem::path FromEnvironment(const char* name, const std::filesystem::path& fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::filesystem::path(value) : fallback;
}

// Never negative, since poll takes a negative timeout as no limit. Part of a millisecond is cut
// off: 0.9 ms left gives 0, a look without waiting.
int Remaining(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// How much of `bytes` ends with a whole UTF-8 character: all of it, but for
// the start of a character whose continuation bytes have not come yet.
std::size_t WholeUtf8Length(std::string_view bytes) {
  // Walks back from the end to the last character's first byte. For a text ending in E2 94, 94 is
  // a continuation byte; E2 at back = 2 announces three bytes, more than the two present, so both
  // are held back.
  for (std::size_t back = 1; back <= std::min(pc::kLongestUtf8Sequence, bytes.size()); ++back) {
    const auto byte = static_cast<std::uint8_t>(bytes[bytes.size() - back]);
    if (pc::IsUtf8Continuation(byte)) continue;  // look further back for its first byte
    return pc::Utf8SequenceLength(byte) > back ? bytes.size() - back : bytes.size();
  }
  // Reached for an empty text, or when no first byte is near the end: such bytes can never become
  // a character and are passed on instead of held.
  return bytes.size();
}

// The settings of a terminal that a program may change, as bytes to compare.
std::string ModesOf(int fd) {
  // Copied field by field, so that padding in the structure takes no part in the comparison. A
  // failed query gives an empty text, which TerminalState does not accept as a starting state.
  termios settings{};
  if (tcgetattr(fd, &settings) != 0) return {};
  std::string bytes;
  for (const tcflag_t flags : {settings.c_iflag, settings.c_oflag, settings.c_cflag, settings.c_lflag}) {
    bytes.append(reinterpret_cast<const char*>(&flags), sizeof flags);
  }
  bytes.append(reinterpret_cast<const char*>(settings.c_cc), sizeof settings.c_cc);
  return bytes;
}

// The default test comes first because libvterm marks a default colour with a flag beside its
// kind, so it may be indexed as well. An RGB colour also gives -1.
int ColourIndex(const VTermColor& colour, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  return -1;
}

}  // namespace

// The tests are built into the same folder as the programs.
std::filesystem::path BinaryDirectory() {
  return FromEnvironment("LEXOR_BIN_DIR", std::filesystem::read_symlink("/proc/self/exe").parent_path());
}
std::filesystem::path SourceDirectory() { return FromEnvironment("LEXOR_SOURCE_DIR", "."); }

// libvterm and what the program told it about the screen and the cursor.
struct PtySession::Emulator {
  VTerm* vterm = nullptr;
  VTermScreen* screen = nullptr;
  bool altScreen = false;
  bool cursorVisible = true;
  bool cursorBlinking = false;
  int cursorShape = VTERM_PROP_CURSORSHAPE_BLOCK;
  // Where answers to the program's queries are written. It stays -1 in a replay, so old queries
  // are not answered to the program a second time.
  int master = -1;

  static int SetProperty(VTermProp property, VTermValue* value, void* self) {
    auto* emulator = static_cast<Emulator*>(self);
    if (property == VTERM_PROP_ALTSCREEN) emulator->altScreen = value->boolean != 0;
    if (property == VTERM_PROP_CURSORVISIBLE) emulator->cursorVisible = value->boolean != 0;
    if (property == VTERM_PROP_CURSORBLINK) emulator->cursorBlinking = value->boolean != 0;
    if (property == VTERM_PROP_CURSORSHAPE) emulator->cursorShape = value->number;
    return 1;
  }
  // Answers the terminal gives to queries go back to the program.
  static void Answer(const char* bytes, size_t length, void* self) {
    pc::WriteAll(static_cast<Emulator*>(self)->master, std::string_view(bytes, length));
  }

  // A member because libvterm keeps the pointer to it, as it keeps `this`: an Emulator must stay
  // at its address while its vterm lives.
  VTermScreenCallbacks callbacks{};

  Emulator(int rows, int columns, int masterFd) : master(masterFd) {
    vterm = vterm_new(rows, columns);
    vterm_set_utf8(vterm, 1);
    vterm_output_set_callback(vterm, Answer, this);
    screen = vterm_obtain_screen(vterm);
    // Without this libvterm has no alternate buffer, and a program's switch to it would go
    // unnoticed.
    vterm_screen_enable_altscreen(screen, 1);
    callbacks.settermprop = SetProperty;
    vterm_screen_set_callbacks(screen, &callbacks, this);
    // Follows the setting of the callbacks, because the reset reports the starting cursor
    // properties through them.
    vterm_screen_reset(screen, 1);
  }
  ~Emulator() { vterm_free(vterm); }
};

// Starts the program in a child process. Each failure on the way is added to the test as a failure
// and returns before running_ is set; the emulator exists by then, so the screen can still be
// asked for.
PtySession::PtySession(const Launch& launch)
    : rows_(launch.rows),
      columns_(launch.columns),
      emulator_(std::make_unique<Emulator>(launch.rows, launch.columns, -1)) {
  // A bare name is looked up among the built programs; a name with a slash is taken as a path.
  const std::filesystem::path path = launch.program.find('/') == std::string::npos
                                         ? BinaryDirectory() / launch.program
                                         : std::filesystem::path(launch.program);
  if (access(path.c_str(), X_OK) != 0) {
    ADD_FAILURE() << "no program to start at " << path;
    return;
  }
  winsize size{};
  size.ws_row = static_cast<unsigned short>(launch.rows);
  size.ws_col = static_cast<unsigned short>(launch.columns);
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    ADD_FAILURE() << "openpty failed";
    return;
  }
  // The program gets the terminal as descriptors 0 to 2 alone: the copies dup2 makes do not
  // inherit the close-on-exec flag, while these two close at execv.
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
  // Non-blocking, so that ReadOutput can read until nothing is left and Send notices a full input
  // queue instead of hanging.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  emulator_->master = master_;
  // Taken before the fork, while the program cannot have changed anything yet.
  startModes_ = ModesOf(slave_);

  std::vector<std::string> args{path.string()};
  args.insert(args.end(), launch.args.begin(), launch.args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which must not change from here until execv.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_ = fork();
  if (pid_ == 0) {
    // The child: the pseudo-terminal becomes its controlling terminal.
    setsid();
    // Only a session leader without a terminal may take one, which setsid has just made of this
    // process.
    ioctl(slave_, TIOCSCTTY, 0);
    dup2(slave_, STDIN_FILENO);
    dup2(slave_, STDOUT_FILENO);
    dup2(slave_, STDERR_FILENO);
    // _exit rather than exit: the child must not run the test process's exit handlers or flush its
    // copied buffers.
    if (!launch.directory.empty() && chdir(launch.directory.c_str()) != 0) _exit(kCannotStart);
    setenv("TERM", launch.term.c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    // Programs that use curses would believe these variables over the terminal's real size.
    unsetenv("LINES");
    unsetenv("COLUMNS");
    // putenv keeps the pointer itself; the child's copy of launch lives until execv. Coming after
    // the settings above, an entry such as TERM=... replaces them.
    for (const std::string& setting : launch.environment) putenv(const_cast<char*>(setting.c_str()));
    if (launch.handedOverHere) {
      // As the program that handed over left it: on the alternate screen.
      setenv("LEXOR_SCREEN_HANDED_OVER", ttyname(STDOUT_FILENO), 1);
      pc::WriteAll(STDOUT_FILENO, "\x1b[?1049h");
    }
    // The program starts as from a shell: default handlers, nothing blocked
    // but what the launch asks.
    for (int signo = 1; signo < NSIG; ++signo) signal(signo, SIG_DFL);
    sigset_t mask;
    sigemptyset(&mask);
    for (const int signo : launch.blocked) sigaddset(&mask, signo);
    // Replaces the mask inherited from the test process, which would otherwise last through execv.
    sigprocmask(SIG_SETMASK, &mask, nullptr);
    // A signal that dumps core leaves no core file in the test's folder.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    execv(argv[0], argv.data());
    // Reached only when execv failed; the test then sees exit code 127.
    _exit(kCannotStart);
  }
  if (pid_ < 0) {
    ADD_FAILURE() << "fork failed";
    return;
  }
  // The parent keeps slave_ open as well: TerminalState can read the modes after the program has
  // ended, and reads of master_ do not meet a hang-up.
  running_ = true;
}

// The blocking Reap after the kill leaves no zombie behind. A program already reaped is not
// killed, since its process number may have a new owner.
PtySession::~PtySession() {
  if (running_) {
    kill(pid_, SIGKILL);
    Reap(true);
  }
  emulator_.reset();
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
}

void PtySession::Send(std::string_view bytes) {
  // The count is taken before the write, because the program may wake as soon as the first byte
  // arrives. Further sends before the next ready state keep the first count.
  if (!sentSinceReady_ && running_) {
    sentTo_ = ForegroundPid();
    switchesAtSend_ = VoluntarySwitches(sentTo_);
    sentSinceReady_ = true;
  }
  while (!bytes.empty()) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    if (written < 0 && errno == EAGAIN) {
      // Reading also frees a program that is stuck writing to a full terminal; otherwise each side
      // would wait for the other.
      ReadOutput(kPollSlice);  // the program must read before it takes more
      continue;
    }
    // Any other error ends the sending, and the rest of the bytes is dropped.
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Waits up to `wait` for the first output, then takes all there is without waiting again. True
// means that bytes came, even if they did not yet complete a character.
bool PtySession::ReadOutput(milliseconds wait) {
  if (master_ < 0) {  // nothing started: the wait still takes its time
    poll(nullptr, 0, static_cast<int>(wait.count()));
    return false;
  }
  pollfd descriptor{master_, POLLIN, 0};
  if (poll(&descriptor, 1, static_cast<int>(wait.count())) <= 0) return false;
  bool any = false;
  char buffer[4096];
  while (true) {
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) break;
    output_.append(buffer, static_cast<std::size_t>(got));
    any = true;
  }
  // libvterm takes a UTF-8 character split between two writes for two bad
  // ones: it is given whole characters only, the rest once it has come.
  const std::size_t whole = WholeUtf8Length(output_);
  // fed_ counts the bytes of output_ already given to libvterm. With 10 bytes of which the last
  // two begin a character, 8 are given; the next call goes on from byte 8.
  if (whole > fed_) {
    vterm_input_write(emulator_->vterm, output_.data() + fed_, whole - fed_);
    fed_ = whole;
  }
  return any;
}

// Takes the full time, however early the program falls silent or ends.
void PtySession::Pump(milliseconds time) {
  const auto deadline = Clock::now() + time;
  while (Clock::now() < deadline) ReadOutput(milliseconds(Remaining(deadline)));
}

// Looks before it checks the deadline, so a timeout of 0 still gives one look. Screen ends each
// row with a line feed, so a text running over two rows is not found.
bool PtySession::WaitForText(std::string_view utf8, milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (true) {
    if (Screen().find(utf8) != std::string::npos) return true;
    if (Clock::now() >= deadline) return false;
    ReadOutput(std::min(kPollSlice, milliseconds(Remaining(deadline))));
  }
}

bool PtySession::WaitForRowText(int row, std::string_view utf8, milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (true) {
    if (Row(row).find(utf8) != std::string::npos) return true;
    if (Clock::now() >= deadline) return false;
    ReadOutput(std::min(kPollSlice, milliseconds(Remaining(deadline))));
  }
}

// A read that brings nothing ends the wait; any output starts a new one. The silence asked for is
// `quiet`, or what is left of the timeout where that is shorter.
bool PtySession::WaitForQuiet(milliseconds quiet, milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline) {
    if (!ReadOutput(std::min(quiet, milliseconds(Remaining(deadline))))) return true;
  }
  return false;
}

pid_t PtySession::ForegroundPid() const {
  // The terminal's foreground process: the program, or what a shell that
  // the test drives runs.
  pid_t foreground = pid_;
  // The terminal names a process group, whose number is the process number of its leader. If the
  // query fails or there is no such group, pid_ stands in.
  if (ioctl(master_, TIOCGPGRP, &foreground) != 0 || foreground <= 0) foreground = pid_;
  return foreground;
}

// How often the process has given up the processor to wait, as the kernel counts it; -1 when the
// process is gone.
long PtySession::VoluntarySwitches(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  constexpr std::string_view kField = "voluntary_ctxt_switches:";
  for (std::string line; std::getline(in, line);) {
    // Compares the start of the line, because the field nonvoluntary_ctxt_switches contains the
    // same words.
    if (line.starts_with(kField)) return std::stol(line.substr(kField.size()));
  }
  return -1;
}

bool PtySession::WaitsForAKey() const {
  if (!running_) return false;
  const pid_t foreground = ForegroundPid();
  // "<number> <arguments...>" of the system call its thread is blocked in
  // ("running" when it is not): ppoll(descriptors, count, timeout, ...) or
  // pselect6(count, reads, writes, exceptions, timeout, ...), the timeout a
  // null pointer, or a read of standard input (a plain shell).
  std::ifstream in("/proc/" + std::to_string(foreground) + "/syscall");
  long number = -1;
  std::string arguments[5];
  // The word "running" is no number, so a program that is not blocked fails here, as does one
  // whose file cannot be opened.
  if (!(in >> number)) return false;
  for (std::string& argument : arguments) in >> argument;
  // A null timeout is a wait without end. With a time limit the program would go on by itself, so
  // such a wait does not count.
  const bool waiting = (number == SYS_ppoll && arguments[2] == "0x0") ||
                       (number == SYS_pselect6 && arguments[4] == "0x0") ||
                       (number == SYS_read && arguments[0] == "0x0");
  if (!waiting) return false;
  // Nothing typed is still unread, and the keys sent last have woken it
  // (it has slept again since, or another process took the terminal):
  // else it is the wait from before they came.
  int unread = 0;
  // Asked of the slave end, whose input queue holds the typed bytes; the master end's holds the
  // program's output.
  if (ioctl(slave_, TIOCINQ, &unread) != 0 || unread > 0) return false;
  // If the count was 40 at Send and still is, the program sleeps in its old wait; 41 or more shows
  // that it has woken and slept again.
  return !sentSinceReady_ || foreground != sentTo_ || VoluntarySwitches(foreground) > switchesAtSend_;
}

bool PtySession::WaitUntilReady(milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (true) {
    if (WaitsForAKey()) {
      // Asleep for good: all it wrote is there to read.
      while (ReadOutput(milliseconds(0))) {
      }
      // Looked at a second time, because draining the output can make the emulator answer a query,
      // and that answer wakes the program.
      if (WaitsForAKey()) {
        // Cleared only on success, so the next Send takes a fresh count; after a timeout the old
        // count stays in force.
        sentSinceReady_ = false;
        return true;
      }
    }
    if (Clock::now() >= deadline) return false;
    // Going to sleep causes no event that poll could report, hence the short slices.
    ReadOutput(std::min(kReadySlice, milliseconds(Remaining(deadline))));
  }
}

// Both waits share one deadline: if the text takes 300 of 1000 ms, 700 are left for the program to
// become ready.
bool PtySession::WaitForPrompt(std::string_view utf8, milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  return WaitForText(utf8, timeout) && WaitUntilReady(milliseconds(Remaining(deadline)));
}

bool PtySession::WaitForRowPrompt(int row, std::string_view utf8, milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  return WaitForRowText(row, utf8, timeout) && WaitUntilReady(milliseconds(Remaining(deadline)));
}

void PtySession::Resize(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  // The emulator is resized before the program is told, so that what it redraws on SIGWINCH meets
  // the new size.
  vterm_set_size(emulator_->vterm, rows, columns);
  ioctl(master_, TIOCSWINSZ, &size);  // the kernel sends SIGWINCH
}

// Feeds the first `bytes` bytes of the output to a fresh emulator, leaving the live one alone; a
// number beyond the end means the whole output. mainScreen may be null.
std::string PtySession::ScreenAfter(std::size_t bytes, bool* mainScreen) const {
  const Emulator replay(rows_, columns_, -1);
  vterm_input_write(replay.vterm, output_.data(), std::min(bytes, output_.size()));
  std::string text;
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      VTermScreenCell cell{};
      std::string glyph;
      if (vterm_screen_get_cell(replay.screen, VTermPos{row, column}, &cell)) {
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
          glyph += pc::EncodeUtf8(static_cast<char32_t>(cell.chars[i]));
        }
      }
      // An empty cell becomes a blank, which keeps later columns in place.
      text += glyph.empty() ? " " : glyph;
    }
    text += '\n';
  }
  if (mainScreen != nullptr) *mainScreen = !replay.altScreen;
  return text;
}

// Asks the emulator for its width, so the row follows a Resize.
std::string PtySession::Row(int row) const {
  int rows = 0, columns = 0;
  vterm_get_size(emulator_->vterm, &rows, &columns);
  std::string text;
  for (int column = 1; column <= columns; ++column) text += CellAt(row, column).text;
  return text;
}

std::string PtySession::Screen() const {
  int rows = 0, columns = 0;
  vterm_get_size(emulator_->vterm, &rows, &columns);
  std::string text;
  for (int row = 1; row <= rows; ++row) {
    text += Row(row);
    text += '\n';
  }
  return text;
}

// Row and column count from 1, libvterm's from 0. A place outside the screen gives a default Cell.
Cell PtySession::CellAt(int row, int column) const {
  VTermScreenCell cell{};
  Cell result;
  if (!vterm_screen_get_cell(emulator_->screen, VTermPos{row - 1, column - 1}, &cell)) return result;
  // A cell holds a character and any combining marks; a zero ends them.
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
    result.text += pc::EncodeUtf8(static_cast<char32_t>(cell.chars[i]));
  }
  if (result.text.empty()) result.text.push_back(' ');
  result.foreground = ColourIndex(cell.fg, true);
  result.background = ColourIndex(cell.bg, false);
  result.bold = cell.attrs.bold != 0;
  result.blink = cell.attrs.blink != 0;
  result.underline = cell.attrs.underline != 0;
  result.reverse = cell.attrs.reverse != 0;
  return result;
}

Cursor PtySession::CursorNow() const {
  Cursor cursor;
  cursor.visible = emulator_->cursorVisible;
  cursor.blinking = emulator_->cursorBlinking;
  switch (emulator_->cursorShape) {
    case VTERM_PROP_CURSORSHAPE_UNDERLINE: cursor.shape = CursorShape::Underline; break;
    case VTERM_PROP_CURSORSHAPE_BAR_LEFT: cursor.shape = CursorShape::Bar; break;
    default: cursor.shape = CursorShape::Block; break;
  }
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(emulator_->vterm), &position);
  cursor.row = position.row + 1;
  cursor.column = position.col + 1;
  return cursor;
}

void PtySession::Signal(int signo) {
  if (running_) kill(pid_, signo);
}

// Without block, waitpid returns 0 while the program still runs, and nothing changes. An end by a
// signal is coded as a shell does it: SIGTERM, 15, gives 143.
void PtySession::Reap(bool block) {
  int status = 0;
  if (waitpid(pid_, &status, block ? 0 : WNOHANG) != pid_) return;
  running_ = false;
  exitCode_ = WIFSIGNALED(status) ? kSignalExitBase + WTERMSIG(status) : WEXITSTATUS(status);
}

std::optional<int> PtySession::WaitForExit(milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (running_) {
    Reap(false);
    if (!running_) break;
    if (Clock::now() >= deadline) return std::nullopt;
    // Keeps reading, because a program blocked on a full terminal could not reach its end.
    ReadOutput(std::min(kPollSlice, milliseconds(Remaining(deadline))));
  }
  // Fetches what the program wrote just before it ended.
  while (ReadOutput(milliseconds(0))) {
  }
  return exitCode_;
}

TerminalModes PtySession::TerminalState() const {
  TerminalModes modes;
  termios settings{};
  if (tcgetattr(slave_, &settings) == 0) {
    modes.echo = (settings.c_lflag & ECHO) != 0;
    modes.lineMode = (settings.c_lflag & ICANON) != 0;
    modes.signalKeys = (settings.c_lflag & ISIG) != 0;
    // IGNBRK takes precedence over BRKINT, so both flags are needed to tell whether a break
    // interrupts.
    modes.breakInterrupts = (settings.c_iflag & BRKINT) != 0 && (settings.c_iflag & IGNBRK) == 0;
  }
  modes.asAtStart = !startModes_.empty() && ModesOf(slave_) == startModes_;
  modes.mainScreen = !emulator_->altScreen;
  modes.cursorVisible = emulator_->cursorVisible;
  return modes;
}

}  // namespace e2e
