#pragma once
// Signals while a program runs in the terminal.
//
// SIGINT, SIGTERM and SIGHUP ask the program to end: the handler only notes
// the signal, and the front end ends the program at its next wait. SIGWINCH
// notes a resize. Each of them also wakes a sleeping wait through a pipe.
// Crash signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) put the terminal
// back with one write() and the saved terminal modes, then let the signal
// take its course.
#include <string_view>

namespace pc::terminal::signals {

// Installs the handlers. Call before the terminal library starts, so that it
// leaves them in place. Also saves the terminal modes of stdin for a crash.
void Install();
// Puts the default handlers back.
void Uninstall();

// The bytes that undo the full-screen mode (at most kMaxResetBytes).
inline constexpr std::size_t kMaxResetBytes = 256;
void SetResetBytes(std::string_view bytes);

// The signal that asked the program to end, once; 0 when none did.
int TakeEndRequest();
// Whether the terminal was resized since the last call.
bool TakeResize();

// A descriptor that becomes readable when a signal arrived; Drain empties it.
int WakeDescriptor();
void DrainWake();

}  // namespace pc::terminal::signals
