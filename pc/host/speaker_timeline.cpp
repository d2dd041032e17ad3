/*
 * Turns queued divisor changes into samples, each change taking effect at its own sample. Push
 * appends under the mutex; Render ties sample numbers to the clock, then alternates between
 * applying the changes that have fallen due and letting the synth fill up to the next one. Render
 * uses the anchor and the synth outside the lock, so its calls must not overlap.
 */
#include "pc/host/speaker_timeline.h"

#include <cstdlib>

namespace pc::host {

SpeakerTimeline::SpeakerTimeline(int sampleRate, Microseconds delay)
    : sampleRate_(sampleRate), delay_(delay), synth_(sampleRate) {}

void SpeakerTimeline::Push(SpeakerChange change) {
  const std::lock_guard lock(mutex_);
  if (changes_.size() >= kMaxQueuedChanges) changes_.pop_front();
  changes_.push_back(change);
}

Microseconds SpeakerTimeline::TimeOfSample(std::int64_t sample) const {
  // At 48000 Hz, sample 480 past the anchor is 10000 microseconds after it, less the delay.
  // Multiplying before dividing keeps that precision.
  return anchorTime_ + (sample - anchorSample_) * kMicrosecondsPerSecond / sampleRate_ - delay_;
}

void SpeakerTimeline::Render(std::span<float> samples, Microseconds now) {
  const Microseconds expected = TimeOfSample(rendered_) + delay_;
  if (!anchored_ || std::llabs(now - expected) > kResyncAfter) {
    anchored_ = true;
    anchorTime_ = now;
    anchorSample_ = rendered_;
  }
  // The callback never waits: when the machine holds the queue, its changes
  // are taken at the next callback.
  std::unique_lock lock(mutex_, std::try_to_lock);
  std::size_t done = 0;
  while (done < samples.size()) {
    std::size_t until = samples.size();
    if (lock.owns_lock()) {
      while (!changes_.empty() && changes_.front().at <= TimeOfSample(rendered_ + static_cast<std::int64_t>(done))) {
        synth_.SetDivisor(changes_.front().divisor);
        changes_.pop_front();
      }
      if (!changes_.empty()) {
        // Render up to the sample at which the next change falls due.
        const Microseconds next = changes_.front().at;
        // Whatever was due at `done` has been popped, so at least one sample is rendered and the
        // loop advances.
        std::size_t at = done + 1;
        while (at < until && TimeOfSample(rendered_ + static_cast<std::int64_t>(at)) < next) ++at;
        until = at;
      }
    }
    synth_.Render(samples.subspan(done, until - done));
    done = until;
  }
  rendered_ += static_cast<std::int64_t>(samples.size());
}

}  // namespace pc::host
