#pragma once
// Signals while a program runs in the terminal.
//
// Every signal whose default action ends the process (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGPIPE, SIGXCPU, the real-time
// signals, ...) asks the program to end: the handler only notes the signal,
// and the front end ends the program at its next wait, so an end never cuts
// a file's rewrite short. SIGTSTP (Ctrl+Z) asks for a suspend, SIGCONT tells
// that the process went on after a stop, SIGWINCH notes a resize; each of
// these also wakes a sleeping wait through a pipe. A signal the program was
// started with ignored (nohup) stays ignored. Crash signals (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP) put the terminal back with the
// saved bytes (pc::WriteAll) and terminal modes, then let the signal take its
// course.
#include <termios.h>

#include <span>
#include <string_view>

namespace pc::terminal::signals {

// The signals that ask for an end, and those of a crash.
std::span<const int> EndSignals();
std::span<const int> CrashSignals();

// Installs the handlers and forgets earlier requests.
void Install();
// Puts the handlers found at Install back.
void Uninstall();

// What a crash puts back: the bytes that undo the full-screen mode (at most
// kMaxResetBytes), and the terminal modes the program was started with.
inline constexpr std::size_t kMaxResetBytes = 256;
void SetResetBytes(std::string_view bytes);
void SetSavedModes(const termios& modes);

// The signal that asked the program to end, once; 0 when none did.
int TakeEndRequest();
// Whether a suspend was asked for (Ctrl+Z) since the last call.
bool TakeSuspendRequest();
// Whether the process went on after a stop since the last call.
bool TakeContinued();
// Whether the terminal was resized since the last call.
bool TakeResize();

// Stops the process as Ctrl+Z does when no program handles it, and returns
// once it goes on (the shell's fg). A process that no shell could bring
// back (an orphaned process group) is not stopped: it goes on at once.
void StopAsSuspended();
// Ends the process by the signal, as if no handler had caught it (a shell
// then sees how it ended); returns only when the signal is ignored.
void EndBySignal(int signo);

// Holds back the signals that end or suspend a program (blocks them), for
// a program about to start another in its place: they stay pending through
// the start, and the next program gets them once it can restore the
// terminal. ReleaseHeld takes the hold away again.
void HoldForNextProgram();
void ReleaseHeld();

// A descriptor that becomes readable when a signal arrived; Drain empties it.
int WakeDescriptor();
void DrainWake();

}  // namespace pc::terminal::signals
