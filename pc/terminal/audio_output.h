#pragma once
// The speaker's sound through SDL2's audio subsystem, and nothing else of
// SDL. SDL's own messages are swallowed, and SDL installs no signal
// handlers of its own.
#include <cstdint>
#include <memory>
#include <optional>

#include "pc/host/host_clock.h"
#include "pc/host/speaker_timeline.h"

namespace pc::terminal {

class AudioOutput {
 public:
  // Opens the default audio device; nothing when there is none (the speaker
  // is then silent and every timing stays as it is).
  static std::unique_ptr<AudioOutput> Open(const host::HostClock& clock);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // The speaker from machine time `at` on: a timer divisor, 0 for silence.
  void Speaker(std::uint16_t divisor, Microseconds at);

 private:
  explicit AudioOutput(const host::HostClock& clock) : clock_(clock) {}
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  const host::HostClock& clock_;
  std::optional<host::SpeakerTimeline> timeline_;  // made once the device's rate is known
  std::uint32_t device_ = 0;
};

}  // namespace pc::terminal
