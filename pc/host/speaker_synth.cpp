#include "pc/host/speaker_synth.h"

#include <algorithm>
#include <cmath>

#include "pc/time.h"

namespace pc::host {
namespace {

// The running integral of a square wave of period 1 (+1 for the first half,
// -1 for the second), which is back at 0 after every period.
double SquareIntegral(double phase) { return phase < 0.5 ? phase : 1.0 - phase; }

}  // namespace

SpeakerSynth::SpeakerSynth(int sampleRate)
    : sampleRate_(sampleRate), rampStep_(1.0 / (kRampSeconds * sampleRate)) {}

void SpeakerSynth::SetDivisor(std::uint16_t divisor) {
  const double hz = divisor == 0 ? 0.0 : kTimerInputHz / divisor;
  if (hz <= 0.0 || hz > kHighestAudibleHz) {
    targetGain_ = 0.0;  // ramps down at the frequency that was sounding
    return;
  }
  // The phase runs on, so a change of note has no jump.
  increment_ = hz / sampleRate_;
  targetGain_ = 1.0;
}

void SpeakerSynth::Render(std::span<float> samples) {
  for (float& sample : samples) {
    if (gain_ < targetGain_) gain_ = std::min(targetGain_, gain_ + rampStep_);
    if (gain_ > targetGain_) gain_ = std::max(targetGain_, gain_ - rampStep_);
    if (gain_ == 0.0) {
      sample = 0.0f;
      continue;
    }
    // The wave's average over the sample: an edge inside it gives a value
    // between the two levels.
    double next = phase_ + increment_;
    const double average = (SquareIntegral(next - std::floor(next)) - SquareIntegral(phase_)) / increment_;
    next -= std::floor(next);
    phase_ = next;
    sample = static_cast<float>(average * gain_) * kVolume;
  }
}

}  // namespace pc::host
