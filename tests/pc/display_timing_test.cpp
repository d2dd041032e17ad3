// The display's status bits through one frame, phase by phase: the length
// of the vertical blank, of each line's drawn part and of its horizontal
// blank, as programs that time themselves by the status port see them.
#include "pc/display_timing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pc/ports.h"

namespace {

using pc::Microseconds;

struct Phase {
  std::uint8_t status;
  Microseconds length;
};

// The phases of the frame that begins at the first retrace after `after`.
std::vector<Phase> PhasesOfFrame(Microseconds after) {
  const Microseconds start = pc::detail::NextRetraceStart(after);
  const Microseconds end = pc::detail::NextRetraceStart(start);
  std::vector<Phase> phases;
  for (Microseconds at = start; at < end;) {
    const Microseconds next = pc::detail::NextStatusChange(at);
    phases.push_back({pc::detail::StatusAt(at), next - at});
    at = next;
  }
  return phases;
}

struct PhaseCase {
  const char* name;
  std::uint8_t status;
  int count;         // in a frame
  double lineShare;  // of a line's time, each
};

TEST(DisplayTiming, EachPhaseOfTheFrameLastsItsShare) {
  constexpr double kFrame = 1e6 / pc::kFramesPerSecond;
  constexpr double kLine = kFrame / pc::kLinesPerFrame;  // 31.75 us: 15.75 kHz
  constexpr int kVisibleLines = pc::kLinesPerFrame - pc::kBlankLinesPerFrame;
  constexpr double kMostRoundingInAFrame = 4.0;
  const PhaseCase cases[] = {
      {"vertical blank", pc::kStatusVerticalRetrace | pc::kStatusDisplayDisabled, 1, 45.0},
      {"drawn part of a line", 0, 480, 0.8},
      {"horizontal blank", pc::kStatusDisplayDisabled, 480, 0.2},
  };
  ASSERT_EQ(kVisibleLines, 480);
  // The first frame, and one an hour on (rounding must not creep).
  for (const Microseconds after : {Microseconds{-1}, Microseconds{3'600'000'000}}) {
    const std::vector<Phase> phases = PhasesOfFrame(after);
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.front().status, cases[0].status) << "a frame begins with its vertical blank";
    for (const PhaseCase& c : cases) {
      const double each = c.lineShare * kLine;
      int count = 0;
      double total = 0;
      for (const Phase& phase : phases) {
        if (phase.status != c.status) continue;
        ++count;
        total += static_cast<double>(phase.length);
        // Changes fall on whole microseconds: each phase is within one of its share.
        EXPECT_NEAR(static_cast<double>(phase.length), each, 1.0) << c.name << " at " << after;
      }
      EXPECT_EQ(count, c.count) << c.name << " at " << after;
      // Rounded ends do not add up to more than a few microseconds a frame.
      EXPECT_NEAR(total, each * c.count, kMostRoundingInAFrame) << c.name << " at " << after;
    }
    Microseconds frame = 0;
    for (const Phase& phase : phases) frame += phase.length;
    EXPECT_NEAR(static_cast<double>(frame), kFrame, 1.0) << "at " << after;
  }
}

}  // namespace
