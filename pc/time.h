#pragma once
// Time on the emulated PC: microseconds since the machine was switched on.
// The programs never see a host clock; the front end decides whether time is
// real (terminal) or virtual (headless tests).
#include <cstdint>
#include <limits>

namespace pc {

using Microseconds = std::int64_t;

inline constexpr Microseconds kMicrosecondsPerMillisecond = 1000;
inline constexpr Microseconds kMicrosecondsPerSecond = 1'000'000;
inline constexpr Microseconds kForever = std::numeric_limits<Microseconds>::max();

// The PC timer: 1193182 Hz input, divided by 65536 for the BIOS tick.
inline constexpr double kTimerInputHz = 1193182.0;
inline constexpr double kTicksPerSecond = kTimerInputHz / 65536.0;  // about 18.2

// The display: 60 frames a second, 15.7 kHz lines (525 lines a frame).
inline constexpr int kFramesPerSecond = 60;
inline constexpr int kLinesPerFrame = 525;
inline constexpr int kBlankLinesPerFrame = 45;  // the vertical blank: the first lines of each frame

}  // namespace pc
