// The speaker timeline under the rhythms an audio device really calls back
// with: on time, jittery, opened late, and stalled for a while. Notes keep
// their place and length in the sample stream however the callbacks come,
// and after a stall the stream is counted from the clock again.
#include "pc/host/speaker_timeline.h"

#include <gtest/gtest.h>

#include <vector>

#include "pc/speaker.h"

namespace pc::host {
namespace {

constexpr int kRate = 48000;
constexpr Microseconds kDelay = 20 * kMicrosecondsPerMillisecond;
constexpr Microseconds kCallbackPeriod = 10 * kMicrosecondsPerMillisecond;
constexpr std::size_t kChunk = kRate / 100;  // the samples of one callback period
constexpr Microseconds kMs = kMicrosecondsPerMillisecond;
// A run of silence shorter than this inside a note is the wave passing zero.
constexpr std::size_t kLongestGapInANote = kRate / 1000;

std::size_t SampleAt(Microseconds t) { return static_cast<std::size_t>(t * kRate / kMicrosecondsPerSecond); }

struct Note {
  std::size_t start;  // first sample that sounds
  std::size_t end;    // one past the last
};

std::vector<Note> NotesIn(const std::vector<float>& samples) {
  std::vector<Note> notes;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] == 0.0f) continue;
    if (!notes.empty() && i - notes.back().end < kLongestGapInANote) {
      notes.back().end = i + 1;
    } else {
      notes.push_back({i, i + 1});
    }
  }
  return notes;
}

struct TimelineCase {
  const char* name;
  std::vector<Microseconds> callbacks;  // the clock at each callback
  std::vector<Note> notes;              // what the stream holds
};

// Callbacks every period from `from` until before `until`, each off its
// time by the next of `jitter` (in turn).
std::vector<Microseconds> Callbacks(Microseconds from, Microseconds until,
                                    const std::vector<Microseconds>& jitter = {0}) {
  std::vector<Microseconds> times;
  for (std::size_t i = 0; from + static_cast<Microseconds>(i) * kCallbackPeriod < until; ++i) {
    times.push_back(from + static_cast<Microseconds>(i) * kCallbackPeriod + jitter[i % jitter.size()]);
  }
  return times;
}

std::vector<Microseconds> Joined(std::vector<Microseconds> first, const std::vector<Microseconds>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// What the machine plays: three notes of 440 Hz.
struct Tone {
  Microseconds on;
  Microseconds off;
};
constexpr Tone kFirst{100 * kMs, 200 * kMs};
constexpr Tone kDuringTheStall{400 * kMs, 450 * kMs};
constexpr Tone kLast{600 * kMs, 700 * kMs};

// Where a tone lands in the stream: the fixed delay after its time, counted
// from a moment that the stream's sample `from` plays, and sounding on
// through the ramp down.
Note NoteOf(const Tone& tone, Microseconds moment = 0, std::size_t from = 0) {
  const auto ramp = static_cast<std::size_t>(kRampSeconds * kRate);
  return {from + SampleAt(tone.on - moment + kDelay), from + SampleAt(tone.off - moment + kDelay) + ramp};
}

TEST(SpeakerTimeline, NotesKeepTheirPlaceAndLengthWhateverTheCallbacksRhythm) {
  // Late or early by up to 4 ms: far less than the drift that resyncs.
  const std::vector<Microseconds> jitter{0, 3 * kMs, -2 * kMs, 4 * kMs, -3 * kMs, 1 * kMs, 2 * kMs};
  // A device that stops pulling from 300 ms to 600 ms: the stream is then
  // 300 ms behind the clock. It is counted from the clock again, so the
  // note that fell in the stall is gone and the last one comes the fixed
  // delay after its time, from the first callback back.
  const std::size_t resumedAt = SampleAt(300 * kMs);
  const TimelineCase cases[] = {
      {"punctual", Callbacks(0, 900 * kMs), {NoteOf(kFirst), NoteOf(kDuringTheStall), NoteOf(kLast)}},
      {"jittery", Callbacks(0, 900 * kMs, jitter), {NoteOf(kFirst), NoteOf(kDuringTheStall), NoteOf(kLast)}},
      // The device opened 50 ms after the machine began: the stream is
      // counted from its first callback.
      {"opened late",
       Callbacks(50 * kMs, 900 * kMs),
       {NoteOf(kFirst, 50 * kMs), NoteOf(kDuringTheStall, 50 * kMs), NoteOf(kLast, 50 * kMs)}},
      {"stalled",
       Joined(Callbacks(0, 300 * kMs), Callbacks(600 * kMs, 900 * kMs)),
       {NoteOf(kFirst), NoteOf(kLast, 600 * kMs, resumedAt)}},
  };
  for (const TimelineCase& c : cases) {
    SpeakerTimeline timeline(kRate, kDelay);
    for (const Tone& tone : {kFirst, kDuringTheStall, kLast}) {
      timeline.Push({tone.on, TimerDivisor(440)});
      timeline.Push({tone.off, 0});
    }
    std::vector<float> stream;
    for (const Microseconds now : c.callbacks) {
      std::vector<float> chunk(kChunk);
      timeline.Render(chunk, now);
      stream.insert(stream.end(), chunk.begin(), chunk.end());
    }
    const std::vector<Note> notes = NotesIn(stream);
    ASSERT_EQ(notes.size(), c.notes.size()) << c.name;
    for (std::size_t i = 0; i < notes.size(); ++i) {
      EXPECT_NEAR(static_cast<double>(notes[i].start), static_cast<double>(c.notes[i].start), 2.0)
          << c.name << ", note " << i + 1 << " starts";
      EXPECT_NEAR(static_cast<double>(notes[i].end), static_cast<double>(c.notes[i].end), 2.0)
          << c.name << ", note " << i + 1 << " ends";
    }
  }
}

}  // namespace
}  // namespace pc::host
