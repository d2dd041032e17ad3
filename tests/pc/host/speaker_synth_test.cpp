// The speaker's square wave and its way from machine time to samples.
#include "pc/host/speaker_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "pc/speaker.h"
#include "pc/host/speaker_timeline.h"

namespace pc::host {
namespace {

constexpr int kRate = 48000;

int SignChanges(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  int changes = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    if ((samples[i - 1] > 0) != (samples[i] > 0) && samples[i] != 0.0f) ++changes;
  }
  return changes;
}

TEST(SpeakerSynth, SquareWaveAtTheDivisorsFrequency) {
  for (const unsigned hz : {220u, 440u, 880u, 2000u}) {
    SpeakerSynth synth(kRate);
    synth.SetDivisor(TimerDivisor(hz));
    std::vector<float> samples(kRate);  // one second
    synth.Render(samples);
    const double exact = kTimerInputHz / TimerDivisor(hz);
    // Two sign changes per period, give or take one at either end.
    EXPECT_NEAR(SignChanges(samples, 0, samples.size()) / 2.0, exact, 1.5) << hz << " Hz";
    EXPECT_NEAR(*std::max_element(samples.begin(), samples.end()), kVolume, 1e-6) << hz << " Hz";
  }
}

TEST(SpeakerSynth, InaudibleFrequenciesAndZeroAreSilence) {
  for (const unsigned hz : {32767u, 21000u}) {
    SpeakerSynth synth(kRate);
    synth.SetDivisor(TimerDivisor(hz));
    std::vector<float> samples(kRate / 10);
    synth.Render(samples);
    EXPECT_EQ(*std::max_element(samples.begin(), samples.end()), 0.0f) << hz << " Hz";
    EXPECT_FALSE(synth.Sounding());
  }
  SpeakerSynth synth(kRate);
  synth.SetDivisor(0);
  std::vector<float> samples(100);
  synth.Render(samples);
  EXPECT_EQ(*std::max_element(samples.begin(), samples.end()), 0.0f);
}

// A click is a jump to or from silence; the ramp keeps every sample within
// an envelope that grows (and shrinks) by one step a sample.
TEST(SpeakerSynth, NoteEdgesRampInsteadOfClicking) {
  SpeakerSynth synth(kRate);
  std::vector<float> samples(kRate / 4);
  const std::size_t stop = samples.size() / 2 + 100;  // in the middle of a half period
  synth.SetDivisor(TimerDivisor(100));  // a low note: long flat halves show any jump
  synth.Render(std::span(samples).subspan(0, stop));
  synth.SetDivisor(0);
  synth.Render(std::span(samples).subspan(stop));
  const auto rampSamples = static_cast<std::size_t>(kRampSeconds * kRate);
  const float step = kVolume / static_cast<float>(rampSamples);
  for (std::size_t i = 0; i < rampSamples; ++i) {
    EXPECT_LE(std::fabs(samples[i]), step * static_cast<float>(i + 1) + 1e-6f) << "start, sample " << i;
    EXPECT_LE(std::fabs(samples[stop + i]), kVolume - step * static_cast<float>(i) + 1e-6f) << "stop, sample " << i;
  }
  EXPECT_NEAR(std::fabs(samples[rampSamples + 10]), kVolume, 1e-6) << "full volume after the ramp";
  EXPECT_EQ(samples[stop + rampSamples], 0.0f);
  EXPECT_EQ(samples.back(), 0.0f);
  EXPECT_FALSE(synth.Sounding());
}

TEST(SpeakerTimeline, ChangesLandAtTheirTimeAfterTheFixedDelay) {
  constexpr Microseconds kDelay = 20 * kMicrosecondsPerMillisecond;
  SpeakerTimeline timeline(kRate, kDelay);
  timeline.Push({100 * kMicrosecondsPerMillisecond, TimerDivisor(440)});
  timeline.Push({200 * kMicrosecondsPerMillisecond, 0});
  // Callbacks of 480 samples (10 ms), on time, the first at machine time 0.
  std::vector<float> all;
  constexpr std::size_t kChunk = kRate / 100;
  for (int call = 0; call < 40; ++call) {
    std::vector<float> chunk(kChunk);
    timeline.Render(chunk, call * 10 * kMicrosecondsPerMillisecond);
    all.insert(all.end(), chunk.begin(), chunk.end());
  }
  const auto sampleAt = [](Microseconds t) { return static_cast<std::size_t>(t * kRate / kMicrosecondsPerSecond); };
  const auto firstSound = std::find_if(all.begin(), all.end(), [](float s) { return s != 0.0f; }) - all.begin();
  EXPECT_NEAR(static_cast<double>(firstSound), static_cast<double>(sampleAt(120'000)), 2.0);
  const auto lastSound = all.rend() - std::find_if(all.rbegin(), all.rend(), [](float s) { return s != 0.0f; });
  const auto rampSamples = static_cast<double>(kRampSeconds * kRate);
  EXPECT_NEAR(static_cast<double>(lastSound), static_cast<double>(sampleAt(220'000)) + rampSamples, 2.0);
}

}  // namespace
}  // namespace pc::host
