#pragma once
// The speaker's sound through SDL2's audio subsystem, and nothing else of
// SDL. Nothing of SDL2 is loaded until the first tone: then a thread of this
// class's own starts, loads SDL2 and opens the device, and later closes it,
// so that neither the start nor the machine ever waits for the library or
// a sound server. The program goes on silent until the device is open.
//
// The device is open only while there is something to hear: it opens at a
// tone and closes, with SDL's audio, after kCloseAfter of silence (an open
// device, even paused, wakes the process about a hundred times a second).
// The machine's changes keep their times through all of it: those made
// while the device opens are played from its first buffer on, late only by
// what opening took beyond the timeline's delay. Without SDL2 or a device
// the speaker is silent, and every timing stays as it is.
//
// Stopping waits for the thread at most kStopWait: a sound server that does
// not answer keeps the thread in the library, and it is left behind (what
// it uses lives on with it); the process must then end with _exit, so that
// no exit handler runs under the thread's feet.
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "pc/host/host_clock.h"

namespace pc::terminal {

inline constexpr Microseconds kCloseAfter = 500 * kMicrosecondsPerMillisecond;
inline constexpr Microseconds kStopWait = 200 * kMicrosecondsPerMillisecond;

class AudioOutput {
 public:
  explicit AudioOutput(const host::HostClock& clock);
  ~AudioOutput();  // Stop()
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // The speaker from machine time `at` on: a timer divisor, 0 for silence.
  // Never waits for the audio thread.
  void Speaker(std::uint16_t divisor, Microseconds at);

  // Ends the sound: the device closed and the thread ended, waited for at
  // most kStopWait. False when the thread had to be left behind.
  bool Stop();

  // Whether an audio thread of any AudioOutput was left behind.
  static bool ThreadLeftBehind();

  // Why there would be no sound, without opening a device or starting SDL's
  // audio (which a stuck sound server would hold up): empty when SDL2 loads
  // and has the driver that SDL_AUDIODRIVER names, if it names one.
  static std::string WhyNoSound();

 private:
  struct Shared;  // what the audio thread and SDL's callback use

  std::shared_ptr<Shared> shared_;
  std::thread thread_;  // from the first tone on
  bool threadFailed_ = false;
};

}  // namespace pc::terminal
