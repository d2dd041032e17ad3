#pragma once
// The user's terminal in full-screen mode, from Start to Restore.
//
// Start: signal handlers first, then the terminal's description (terminfo),
// its modes set for the program (no echo, no line editing, every byte as
// typed; Ctrl+C, Ctrl+\ and Ctrl+Z still send their signals, and a break
// sends SIGINT, so that they end or suspend the program), and the alternate
// screen with the keypad in application mode (smkx: the keys then send what
// the terminfo entry says they send). While the session lasts, standard error is sent to /dev/null if it
// is the terminal, so that nothing a library prints lands on the screen.
// Restore (also the destructor) puts all of it back: the modes the terminal
// had, normal attributes, a visible cursor of the user's shape, the keypad's
// mode, the main screen, standard error.
//
// A program that starts another of the package hands its screen over: the
// terminal gets its modes back but stays on the alternate screen with the
// last picture, and the started program takes that screen over (it draws
// its first picture over it), so that nothing flashes in between.
#include <termios.h>

#include <memory>
#include <string>
#include <string_view>

#include "pc/terminal/colours.h"
#include "pc/terminal/screen_painter.h"
#include "pc/terminal/terminal_description.h"

namespace pc::terminal {

class TerminalSession {
 public:
  // Names the terminal a program hands its screen over on, for the program
  // it starts.
  static constexpr const char* kHandOffVariable = "LEXOR_SCREEN_HANDED_OVER";
  // The bytes that leave the kept screen, for a started program that ends
  // before it can take the screen over.
  static constexpr const char* kLeaveBytesVariable = "LEXOR_SCREEN_LEAVE_BYTES";

  // A program started by a hand-off that ends before its session starts
  // (it cannot prepare its folder or use the terminal) puts the shell's
  // screen back, so that its message and the shell are not left on the
  // kept screen. Nothing when no screen was handed over to it.
  static void LeaveHandedOverScreen();

  // Nothing, with the reason in `error`, when the terminal cannot be used
  // (an unknown type, or one that cannot place its cursor).
  static std::unique_ptr<TerminalSession> Start(std::string& error);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  const TerminalDescription& Terminal() const { return terminal_; }
  Palette palette() const { return palette_; }
  // Whether the screen was handed over by the program that started this one.
  bool TookOver() const { return tookOver_; }
  ScreenPainter::Size Size() const;
  // Sends bytes to the terminal, all of them.
  void Write(std::string_view bytes) const;

  // Ctrl+Z: gives the terminal back and stops the program; takes the
  // terminal again once the program goes on (fg). Its screen is then to be
  // drawn anew.
  void Suspend();
  // After a stop the program did not ask for (SIGSTOP): its modes and the
  // full-screen mode again.
  void TakeBack();
  // Gives the terminal back with its screen kept, for the program about to
  // be started in this one's place.
  void HandOver();
  // Gives the terminal back as it was (after a hand-off: when the next
  // program could not be started).
  void Restore();

 private:
  TerminalSession() = default;
  std::string EnterBytes() const;
  std::string LeaveBytes() const;
  void SilenceStandardError();
  void RestoreStandardError();

  enum class State { Active, HandedOver, Restored };
  State state_ = State::Restored;
  TerminalDescription terminal_;
  Palette palette_ = Palette::Monochrome;
  termios shellModes_{};
  termios programModes_{};
  bool tookOver_ = false;
  int savedStandardError_ = -1;
};

}  // namespace pc::terminal
