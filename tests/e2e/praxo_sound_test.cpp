// Rewards on the real clock: the praise pause that the speed factor sets,
// and a whole tune through the audio device (SDL's file output), checked
// for its length and for its notes in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/pty_session.h"
#include "tests/support/screen_test.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kSpeedFactorPrompt = "To Change Your Factor Again Restart Program";
constexpr const char* kMenuPrompt = "Select by Number";
constexpr const char* kBannerRow = "BBBBBBBBBBBBb";
constexpr e2e::milliseconds kTitleTimeout{8000};
constexpr int kSampleRate = 48000;

// A folder with the first set list and a unit 3 of the given bytes.
void WritePracticeFiles(const test_support::TemporaryDirectory& folder, const std::string& unit) {
  folder.CopyShipped("set1.lst");
  folder.Write("UNIT3.DAT", unit);
}

// Twenty items whose answer is "b", the prompt telling the item's place.
std::string SimpleUnit() {
  std::string unit;
  for (int i = 1; i <= 20; ++i) unit += "\"item " + std::to_string(i) + "\",\"b\"\r\n";
  return unit;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// From the start to the first item of unit 3 with the given speed factor.
void StartUnit(e2e::PtySession& session, const std::string& factor) {
  ASSERT_TRUE(session.WaitForPrompt(kSpeedFactorPrompt, kTitleTimeout)) << session.Screen();
  session.Send(factor + "\r");
  ASSERT_TRUE(session.WaitForPrompt(kMenuPrompt)) << session.Screen();
  session.Send("4\r");
  ASSERT_TRUE(session.WaitForPrompt("Select Set Number 1 or 2")) << session.Screen();
  session.Send("1\r");
  ASSERT_TRUE(session.WaitForPrompt("Accented Upper Case Are NOT Used")) << session.Screen();
  session.Send("\r");
  ASSERT_TRUE(session.WaitForPrompt("Select 1 Thru 40 or Enter esc")) << session.Screen();
  session.Send("3\r");
  ASSERT_TRUE(session.WaitForPrompt("Reverse to Spanish - English")) << session.Screen();
  session.Send("\r");
  ASSERT_TRUE(session.WaitForText("item 1")) << session.Screen();
}

TEST(PraxoSound, PraiseStaysForTheSpeedFactorsPause) {
  test_support::TemporaryDirectory folder;
  WritePracticeFiles(folder, SimpleUnit());
  e2e::PtySession session(e2e::Launch("praxo", {"--mute"}).In(folder.Path()));
  StartUnit(session, "3");
  session.Send("b\r");
  ASSERT_TRUE(session.WaitForText(kBannerRow)) << session.Screen();
  const auto shown = Clock::now();
  ASSERT_TRUE(session.WaitForText("item 2", e2e::milliseconds(3000))) << session.Screen();
  EXPECT_NEAR(Seconds(Clock::now() - shown), 1.5, 0.075) << "speed factor 3: 1500 delay steps";
}

struct Segment {
  double start;      // seconds into the recording
  double length;     // seconds
  double frequency;  // from its zero crossings
};

// The stretches of sound between silences, each with its frequency.
std::vector<Segment> SoundSegments(const std::vector<float>& samples) {
  constexpr float kSilence = 0.02f;
  constexpr int kGapSamples = kSampleRate / 200;  // 5 ms of quiet ends a stretch
  std::vector<Segment> segments;
  std::size_t i = 0;
  while (i < samples.size()) {
    while (i < samples.size() && std::fabs(samples[i]) < kSilence) ++i;
    if (i == samples.size()) break;
    const std::size_t first = i;
    std::size_t last = i;
    std::vector<std::size_t> crossings;
    std::size_t quiet = 0;
    for (; i < samples.size() && quiet < static_cast<std::size_t>(kGapSamples); ++i) {
      if (std::fabs(samples[i]) < kSilence) {
        ++quiet;
      } else {
        quiet = 0;
        last = i;
      }
      if (quiet == 0 && i > first && (samples[i - 1] < 0) != (samples[i] < 0)) crossings.push_back(i);
    }
    const double length = static_cast<double>(last - first + 1) / kSampleRate;
    // The middle half period between crossings: the edges of a tone (its
    // ramps) and any seam in the recording do not move it.
    std::vector<std::size_t> halves;
    for (std::size_t k = 1; k < crossings.size(); ++k) halves.push_back(crossings[k] - crossings[k - 1]);
    double frequency = 0;
    if (!halves.empty()) {
      std::nth_element(halves.begin(), halves.begin() + static_cast<long>(halves.size() / 2), halves.end());
      frequency = kSampleRate / (2.0 * static_cast<double>(halves[halves.size() / 2]));
    }
    segments.push_back({static_cast<double>(first) / kSampleRate, length, frequency});
  }
  return segments;
}

TEST(PraxoSound, TuneOnePlaysItsNotesOnTime) {
  test_support::TemporaryDirectory folder;
  WritePracticeFiles(folder, SimpleUnit());
  const std::filesystem::path audio = folder.Path() / "audio.raw";
  e2e::PtySession session(e2e::Launch("praxo")
                              .In(folder.Path())
                              .Environment("SDL_AUDIODRIVER=disk")
                              .Environment("SDL_DISKAUDIOFILE=" + audio.string()));
  StartUnit(session, "0");
  for (int i = 1; i <= 20; ++i) {
    ASSERT_TRUE(session.WaitForPrompt("item " + std::to_string(i) + " ")) << session.Screen();
    session.Send("b\r");
  }
  ASSERT_TRUE(session.WaitForPrompt("Su marca es  20")) << session.Screen();
  session.Send("\r");
  ASSERT_TRUE(session.WaitForPrompt("Skip the music")) << session.Screen();
  session.Send("\r");
  const auto started = Clock::now();
  ASSERT_TRUE(session.WaitForPrompt(kMenuPrompt, e2e::milliseconds(20000))) << session.Screen();
  // Unit 3 plays tune 1: 163 ticks of 1/18.2 s, then 2000 delay steps.
  EXPECT_NEAR(Seconds(Clock::now() - started), 163 / 18.2 + 2.0, 0.09 + 0.05);
  session.Send("1\r");
  EXPECT_EQ(session.WaitForExit(), 0);

  std::ifstream in(audio, std::ios::binary);
  std::vector<float> samples;
  float sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
  const auto segments = SoundSegments(samples);
  // Tune 1's notes, each followed by a rest; the first and the last.
  const double expected[] = {100, 100, 100, 130, 165, 390, 390, 390, 525, 660};
  ASSERT_GE(segments.size(), 67u) << "tune 1 has 67 notes";
  for (std::size_t n = 0; n < std::size(expected); ++n) {
    EXPECT_NEAR(segments[n].frequency, expected[n], expected[n] * 0.03) << "note " << n << " at " << segments[n].start << " s, " << segments[n].length << " s long";
  }
  const Segment& last = segments.back();
  EXPECT_NEAR(last.frequency, 130, 130 * 0.03);
  // SDL's file device takes samples at its own pace, a few per cent off the
  // real clock, so the recording is checked for proportions only; the real
  // clock's timing is checked above.
  const double recorded = last.start + last.length - segments.front().start;
  EXPECT_NEAR(last.length / recorded, 6.0 / 162, 0.005) << "the last note lasts six of the 162 ticks";
  EXPECT_NEAR(segments[3].length / recorded, 2.0 / 162, 0.004) << "the fourth note lasts two ticks";
}

}  // namespace
