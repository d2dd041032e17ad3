/*
 * Takes the terminal into ncurses full-screen mode and back. Start returns a session only once
 * screen, input modes and palette are set; the signal code also gets the reset bytes by then.
 * Restore puts the terminal back, and the destructor calls it too, so active_ makes a second call
 * do nothing.
 */
#include "pc/terminal/terminal_session.h"

#include <curses.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "pc/terminal/key_decoder.h"
#include "pc/terminal/reset_sequence.h"
#include "pc/terminal/signals.h"

namespace pc::terminal {
namespace {

constexpr int kEscapeDelayMilliseconds = static_cast<int>(kEscapeTimeout / kMicrosecondsPerMillisecond);
constexpr int kLeastColours = 8;
constexpr int kManyColours = 16;

Palette PaletteOfTerminal() {
  if (!has_colors()) return Palette::Monochrome;
  // Pair 0 is ncurses' own default pair, so COLOR_PAIRS has to exceed the number needed; an equal
  // count is one short.
  if (COLORS >= kManyColours && COLOR_PAIRS > PairsNeeded(Palette::Sixteen)) return Palette::Sixteen;
  if (COLORS >= kLeastColours && COLOR_PAIRS > PairsNeeded(Palette::Eight)) return Palette::Eight;
  return Palette::Monochrome;
}

}  // namespace

std::unique_ptr<TerminalSession> TerminalSession::Start(std::string& error) {
  signals::Install();
  std::unique_ptr<TerminalSession> session(new TerminalSession());
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  // newterm returns null where initscr would end the process. active_ is still false here, so the
  // destructor restores nothing and the handlers must be removed by hand.
  if (screen == nullptr) {
    const char* term = std::getenv("TERM");
    error = std::string("the terminal type \"") + (term ? term : "") + "\" is not known";
    signals::Uninstall();
    return nullptr;
  }
  session->screen_ = screen;
  session->active_ = true;
  set_escdelay(kEscapeDelayMilliseconds);
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // keys are decoded from the bytes themselves
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  typeahead(-1);  // show every picture, even while keys are coming in
  scrollok(stdscr, FALSE);
  // Must precede PaletteOfTerminal: start_color is what sets COLORS and COLOR_PAIRS.
  if (has_colors()) start_color();
  session->palette_ = PaletteOfTerminal();
  // What a crash writes to leave the full-screen mode.
  signals::SetResetBytes(ResetSequence());
  session->SilenceStandardError();
  return session;
}

TerminalSession::~TerminalSession() { Restore(); }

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

void TerminalSession::Restore() {
  if (!active_) return;
  active_ = false;
  attrset(A_NORMAL);
  curs_set(1);
  endwin();
  delscreen(static_cast<SCREEN*>(screen_));
  screen_ = nullptr;
  std::fflush(stdout);
  if (savedStandardError_ >= 0) {
    dup2(savedStandardError_, STDERR_FILENO);
    close(savedStandardError_);
    savedStandardError_ = -1;
  }
  signals::Uninstall();
}

}  // namespace pc::terminal
