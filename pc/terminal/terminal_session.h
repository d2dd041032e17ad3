#pragma once
// The user's terminal in full-screen mode, from Start to Restore.
//
// Start: signal handlers first (so ncurses keeps them), then ncurses on the
// alternate screen, raw input without echo, keys left undecoded (KeyDecoder
// reads the bytes), colours. While the session lasts, standard error is sent
// to /dev/null if it is the terminal, so that nothing a library prints lands
// on the screen. Restore (also the destructor) puts all of it back: main
// screen, visible cursor, echo and line mode, standard error.
#include <memory>
#include <string>

#include "pc/terminal/colours.h"

namespace pc::terminal {

class TerminalSession {
 public:
  // Nothing, with the reason in `error`, when the terminal cannot be used.
  static std::unique_ptr<TerminalSession> Start(std::string& error);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  void Restore();
  Palette palette() const { return palette_; }

 private:
  TerminalSession() = default;
  void SilenceStandardError();

  void* screen_ = nullptr;  // ncurses' SCREEN
  Palette palette_ = Palette::Monochrome;
  int savedStandardError_ = -1;
  bool active_ = false;
};

}  // namespace pc::terminal
