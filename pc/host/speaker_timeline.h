#pragma once
// Speaker changes on their way from the machine to the audio device.
//
// The machine stamps every change with its time; the audio callback renders
// each one at the sample that plays that moment, a fixed delay later (so a
// change is never late for the buffer being filled). Notes keep their exact
// lengths whatever the callback's rhythm. Samples are counted against the
// machine's clock, and when the two drift apart by more than kResyncAfter
// (a stalled device, a slow clock), counting starts again from the clock.
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>

#include "pc/host/speaker_synth.h"
#include "pc/time.h"

namespace pc::host {

struct SpeakerChange {
  Microseconds at;
  std::uint16_t divisor;  // 0: silence
};

inline constexpr Microseconds kResyncAfter = 100 * kMicrosecondsPerMillisecond;
// Changes kept for a device that has stopped pulling; beyond this the oldest
// go (the latest state is what matters).
inline constexpr std::size_t kMaxQueuedChanges = 1024;

class SpeakerTimeline {
 public:
  SpeakerTimeline(int sampleRate, Microseconds delay);
  // From the machine's thread. Waits at most for one callback's quick pass.
  void Push(SpeakerChange change);
  // From the audio callback: fills samples that start playing about `now`.
  void Render(std::span<float> samples, Microseconds now);

 private:
  Microseconds TimeOfSample(std::int64_t sample) const;

  const int sampleRate_;
  const Microseconds delay_;
  std::mutex mutex_;
  std::deque<SpeakerChange> changes_;
  SpeakerSynth synth_;
  std::int64_t rendered_ = 0;  // samples rendered so far
  bool anchored_ = false;
  Microseconds anchorTime_ = 0;
  std::int64_t anchorSample_ = 0;
};

}  // namespace pc::host
