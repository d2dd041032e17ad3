#pragma once
// The emulated PC's front end in a real terminal: real time, keys decoded
// from the terminal's bytes, the screen through ScreenPainter, the speaker
// through AudioOutput (none: silent).
//
// Every wait sleeps in ppoll() on the terminal, the signal pipe and the
// deadline; nothing spins. A signal that asks the program to end (Ctrl+C,
// SIGTERM, SIGHUP, ...), or a terminal that has gone away, ends it at its
// next wait with exit code 128 + the signal. Ctrl+Z suspends it there and
// the screen is drawn anew when it goes on. Keys typed while the terminal is
// too small to show the screen are thrown away.
#include <cstddef>
#include <string>

#include "pc/front_end.h"
#include "pc/host/host_clock.h"
#include "pc/terminal/audio_output.h"
#include "pc/terminal/key_decoder.h"
#include "pc/terminal/screen_painter.h"
#include "pc/terminal/terminal_session.h"

namespace pc::terminal {

// Keys held for the program beyond these wait in the terminal until it
// takes some (the BIOS keeps fewer still).
inline constexpr std::size_t kKeysHeld = 64;

class TerminalFrontEnd : public FrontEnd {
 public:
  TerminalFrontEnd(const host::HostClock& clock, TerminalSession& session, ScreenPainter& painter, AudioOutput* audio,
                   KeyDecoder::Options keys, std::string programFolder);

  // The signal that ended the program, 0 when none did.
  int EndSignal() const { return endSignal_; }

  Microseconds Now() override;
  Wake SleepUntil(Microseconds deadline, bool wakeOnKey) override;
  std::optional<TypedKey> TakeKey() override;
  void Show(const ScreenView& view) override;
  void Speaker(std::uint32_t requestedHz, std::uint16_t divisor) override;
  double StartTimeOfDay() override;
  std::chrono::sys_days StartDate() override;
  bool ProgramExists(std::string_view name) override;

 private:
  // A resize is drawn at once, a suspend made; a signal that ends the
  // program is returned (its number), 0 when there is none.
  int HandleSignals();
  void Redraw();
  // Waits in ppoll until `until` at the latest; reads what the terminal sent.
  void Wait(Microseconds until);
  void ReadInput();

  const host::HostClock& clock_;
  TerminalSession& session_;
  ScreenPainter& painter_;
  AudioOutput* audio_;
  std::string programFolder_;
  double startTimeOfDay_ = 0;
  std::chrono::sys_days startDate_ = kDosFirstDay;
  KeyDecoder decoder_;
  bool hungUp_ = false;
  int endSignal_ = 0;
};

}  // namespace pc::terminal
