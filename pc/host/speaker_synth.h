#pragma once
// The sound of the PC speaker: a square wave at the frequency of the timer
// divisor (1193182 / divisor). Its edges are smoothed over each sample
// (no harsh aliasing) and tones start and stop through a short ramp, so no
// note edge clicks. Frequencies above hearing are silence: programs use
// 32767 Hz as a rest.
#include <cstdint>
#include <span>

namespace pc::host {

inline constexpr double kHighestAudibleHz = 20000.0;
inline constexpr double kRampSeconds = 0.002;  // long enough not to click, short against a note
inline constexpr float kVolume = 0.2f;          // of full scale: a speaker, not a siren

class SpeakerSynth {
 public:
  explicit SpeakerSynth(int sampleRate);
  // The speaker from the next sample on: the divisor of a tone, 0 for silence.
  void SetDivisor(std::uint16_t divisor);
  void Render(std::span<float> samples);
  bool Sounding() const { return gain_ > 0.0 || targetGain_ > 0.0; }

 private:
  double sampleRate_;
  double rampStep_;
  double phase_ = 0.0;      // within one period, 0 to 1
  double increment_ = 0.0;  // of phase per sample
  double gain_ = 0.0;
  double targetGain_ = 0.0;
};

}  // namespace pc::host
