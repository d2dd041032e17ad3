#include "pc/terminal/terminal_session.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "pc/terminal/signals.h"
#include "pc/write_all.h"

namespace pc::terminal {
namespace {

constexpr int kLeastColours = 8;
constexpr int kManyColours = 16;

Palette PaletteOf(const TerminalDescription& terminal) {
  if (terminal.colours >= kManyColours) return Palette::Sixteen;
  if (terminal.colours >= kLeastColours) return Palette::Eight;
  return Palette::Monochrome;
}

// The program's modes: every byte as it is typed (no echo, no line editing,
// no flow control, 8 bits), one byte enough for a read. The keys that send
// signals (Ctrl+C, Ctrl+\, Ctrl+Z as the user's stty names them) and a break
// keep doing so: the program ends or stops as a DOS program ends on
// Ctrl+Break, and the driver throws away what was typed ahead. Output is
// left as it was.
termios ProgramModes(termios modes) {
  modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  modes.c_iflag |= BRKINT;
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  modes.c_lflag |= ISIG;
  modes.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  modes.c_cflag |= CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

void SetModes(const termios& modes) {
  while (tcsetattr(STDIN_FILENO, TCSADRAIN, &modes) != 0 && errno == EINTR) {
  }
}

// Sends bytes to the terminal, all of them; nothing when it has gone.
void WriteAll(std::string_view bytes) { pc::WriteAll(STDOUT_FILENO, bytes); }

// Whether the program that started this one handed its screen over on this
// very terminal. The hand-off is taken once: its variables go.
bool ScreenHandedOver(std::string& leaveBytes) {
  const char* handedOver = std::getenv(TerminalSession::kHandOffVariable);
  const char* here = ttyname(STDOUT_FILENO);
  const bool same = handedOver != nullptr && here != nullptr && std::strcmp(handedOver, here) == 0;
  const char* leave = std::getenv(TerminalSession::kLeaveBytesVariable);
  leaveBytes = same && leave != nullptr ? leave : "";
  unsetenv(TerminalSession::kHandOffVariable);
  unsetenv(TerminalSession::kLeaveBytesVariable);
  return same;
}

}  // namespace

std::unique_ptr<TerminalSession> TerminalSession::Start(std::string& error) {
  signals::Install();
  std::unique_ptr<TerminalSession> session(new TerminalSession());
  const char* term = std::getenv("TERM");
  std::optional<TerminalDescription> terminal = DescribeTerminal(term != nullptr ? term : "", error);
  if (terminal && !terminal->CanAddressCursor()) {
    error = "the terminal type \"" + terminal->name +
            "\" cannot place its cursor; the program needs a full-screen terminal";
    terminal.reset();
  }
  if (terminal && tcgetattr(STDIN_FILENO, &session->shellModes_) != 0) {
    error = std::string("the terminal's modes cannot be read: ") + std::strerror(errno);
    terminal.reset();
  }
  if (!terminal) {
    signals::Uninstall();
    LeaveHandedOverScreen();
    return nullptr;
  }
  session->terminal_ = std::move(*terminal);
  session->palette_ = PaletteOf(session->terminal_);
  session->programModes_ = ProgramModes(session->shellModes_);
  std::string handedOverLeaveBytes;
  session->tookOver_ = ScreenHandedOver(handedOverLeaveBytes);
  // What a hand-off held back comes now, to the handlers: whatever the
  // hand-off's variable says (it may be missing where the terminal has no
  // name to give, as in a chroot without its /dev/pts).
  signals::ReleaseHeld();
  signals::SetSavedModes(session->shellModes_);
  signals::SetResetBytes(session->LeaveBytes());
  SetModes(session->programModes_);
  // A screen taken over is kept; the keypad's mode is set all the same.
  session->Write(session->tookOver_ ? session->terminal_.keypadOn : session->EnterBytes());
  session->state_ = State::Active;
  session->SilenceStandardError();
  return session;
}

void TerminalSession::LeaveHandedOverScreen() {
  std::string leaveBytes;
  if (ScreenHandedOver(leaveBytes)) WriteAll(leaveBytes);
}

TerminalSession::~TerminalSession() { Restore(); }

ScreenPainter::Size TerminalSession::Size() const {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    return {size.ws_row, size.ws_col};
  }
  return {terminal_.rowCount, terminal_.columnCount};
}

void TerminalSession::Write(std::string_view bytes) const { WriteAll(bytes); }


// Normal attributes, a visible cursor of the user's own shape, the keypad
// as it was, the main screen; on a terminal without one, the cursor on its
// last line.
std::string TerminalSession::LeaveBytes() const {
  std::string bytes = terminal_.endUpdate + terminal_.normal + terminal_.cursorNormal + terminal_.cursorShapeReset +
                      terminal_.keypadOff;
  if (terminal_.leaveFullScreen.empty()) {
    bytes += Format(terminal_.moveTo, Size().rows - 1, 0);
  } else {
    bytes += terminal_.leaveFullScreen;
  }
  return bytes;
}

void TerminalSession::Suspend() {
  if (state_ != State::Active) return;
  Write(LeaveBytes());
  SetModes(shellModes_);
  signals::StopAsSuspended();
  TakeBack();
}

void TerminalSession::TakeBack() {
  if (state_ != State::Active) return;
  // Continued in the background, the process stops here (SIGTTOU) until
  // the shell brings it to the foreground.
  SetModes(programModes_);
  Write(EnterBytes());
}

// The alternate screen, and the keypad mode in which the keys send what the
// entry names.
std::string TerminalSession::EnterBytes() const { return terminal_.enterFullScreen + terminal_.keypadOn; }

void TerminalSession::HandOver() {
  if (state_ != State::Active) return;
  Write(terminal_.endUpdate + terminal_.normal);
  SetModes(shellModes_);
  RestoreStandardError();
  signals::HoldForNextProgram();
  signals::Uninstall();
  if (const char* here = ttyname(STDOUT_FILENO)) {
    setenv(kHandOffVariable, here, 1);
    setenv(kLeaveBytesVariable, LeaveBytes().c_str(), 1);
  }
  state_ = State::HandedOver;
}

void TerminalSession::Restore() {
  switch (state_) {
    case State::Restored: return;
    case State::HandedOver:
      unsetenv(kHandOffVariable);
      unsetenv(kLeaveBytesVariable);
      Write(LeaveBytes());
      signals::ReleaseHeld();
      break;
    case State::Active:
      Write(LeaveBytes());
      SetModes(shellModes_);
      RestoreStandardError();
      signals::Uninstall();
      break;
  }
  state_ = State::Restored;
}

void TerminalSession::SilenceStandardError() {
  if (!isatty(STDERR_FILENO)) return;
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return;
  // The saved copy is close-on-exec, so a program started later does not inherit it. If copying
  // fails, standard error stays as it was.
  savedStandardError_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (savedStandardError_ >= 0) dup2(null, STDERR_FILENO);
  close(null);
}

void TerminalSession::RestoreStandardError() {
  if (savedStandardError_ < 0) return;
  dup2(savedStandardError_, STDERR_FILENO);
  close(savedStandardError_);
  savedStandardError_ = -1;
}

}  // namespace pc::terminal
