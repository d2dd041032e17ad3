#include "pc/display_timing.h"

#include <cmath>

#include "pc/ports.h"
#include "pc/screen_memory.h"

namespace pc::detail {
namespace {

// Timing is computed in nanoseconds so that a frame (16 666 666.7 ns) and a
// line (31 746 ns) stay exact enough over hours.
constexpr std::int64_t kNanosPerMicro = 1000;
constexpr double kFrameNanos = 1e9 / kFramesPerSecond;
constexpr double kLineNanos = kFrameNanos / kLinesPerFrame;
// The part of a line that is drawn; the rest is the horizontal blank.
constexpr double kVisibleLineShare = 0.8;

struct Position {
  std::int64_t frame;   // frame number
  double intoFrame;     // nanoseconds since the frame began
};

Position Locate(Microseconds when) {
  const double nanos = static_cast<double>(when * kNanosPerMicro);
  const double frame = std::floor(nanos / kFrameNanos);
  return {static_cast<std::int64_t>(frame), nanos - frame * kFrameNanos};
}

double FrameStart(std::int64_t frame) { return static_cast<double>(frame) * kFrameNanos; }

Microseconds CeilMicros(double nanos) {
  return static_cast<Microseconds>(std::ceil(nanos / kNanosPerMicro));
}

}  // namespace

std::uint8_t StatusAt(Microseconds when) {
  const Position at = Locate(when);
  const int line = static_cast<int>(at.intoFrame / kLineNanos);
  if (line < kBlankLinesPerFrame) return kStatusVerticalRetrace | kStatusDisplayDisabled;
  const double intoLine = at.intoFrame - line * kLineNanos;
  return intoLine >= kLineNanos * kVisibleLineShare ? kStatusDisplayDisabled : 0;
}

Microseconds NextStatusChange(Microseconds when) {
  const Position at = Locate(when);
  const int line = static_cast<int>(at.intoFrame / kLineNanos);
  const double frameStart = FrameStart(at.frame);
  double next = 0;
  if (line < kBlankLinesPerFrame) {
    next = frameStart + kBlankLinesPerFrame * kLineNanos;
  } else {
    const double lineStart = frameStart + line * kLineNanos;
    const double blankStart = lineStart + kLineNanos * kVisibleLineShare;
    next = (frameStart + at.intoFrame < blankStart) ? blankStart : lineStart + kLineNanos;
  }
  Microseconds result = CeilMicros(next);
  // Whole microseconds may round onto the same state; step past it.
  const std::uint8_t before = StatusAt(when);
  while (StatusAt(result) == before) ++result;
  return result;
}

Microseconds NextRetraceStart(Microseconds when) {
  return CeilMicros(FrameStart(Locate(when).frame + 1));
}

}  // namespace pc::detail
