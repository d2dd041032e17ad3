#pragma once
// The speaker's sound through SDL2's audio subsystem, and nothing else of
// SDL. SDL2 is loaded at run time by a thread of this class's own, which
// also opens and closes the audio device, so that neither the start nor the
// machine ever waits for it.
//
// The device is open only while there is something to hear: it opens at a
// tone and closes, with SDL's audio, after kCloseAfter of silence (an open
// device, even paused, wakes the process about a hundred times a second).
// The machine's changes keep their times through all of it: those made
// while the device opens are played from its first buffer on, late only by
// what opening took beyond the timeline's delay. Without SDL2 or a device
// the speaker is silent, and every timing stays as it is.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "pc/host/host_clock.h"
#include "pc/host/speaker_timeline.h"

namespace pc::terminal {

struct SdlAudio;

inline constexpr Microseconds kCloseAfter = 500 * kMicrosecondsPerMillisecond;

class AudioOutput {
 public:
  explicit AudioOutput(const host::HostClock& clock);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // The speaker from machine time `at` on: a timer divisor, 0 for silence.
  void Speaker(std::uint16_t divisor, Microseconds at);

  // Why there would be no sound: empty when SDL2 loads and the default
  // device opens (it is closed again at once).
  static std::string WhyNoSound();

 private:
  enum class State { Closed, Opening, Open, Closing };

  void Run();  // the thread that loads SDL2 and opens and closes the device
  // Opens the device and starts it playing; false when that cannot be done.
  bool OpenDevice(std::unique_lock<std::mutex>& lock);
  void CloseDevice();
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  const host::HostClock& clock_;
  std::unique_ptr<const SdlAudio> sdl_;  // once loaded
  std::uint32_t device_ = 0;
  // Replaced at every opening (while no callback runs): a fresh one counts
  // samples from the device's first buffer.
  std::optional<host::SpeakerTimeline> timeline_;

  std::mutex mutex_;  // guards what follows, and the choice of timeline_ or pending_
  std::condition_variable wake_;
  State state_ = State::Closed;
  std::deque<host::SpeakerChange> pending_;  // changes made while the device is not open
  bool toneWaiting_ = false;           // a tone came while the device was not open
  bool sounding_ = false;              // the speaker's last change was a tone
  Microseconds quietSince_ = 0;        // of the last change to silence
  bool everOpened_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once everything above is set
};

}  // namespace pc::terminal
