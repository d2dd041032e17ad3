#include "pc/clock.h"

#include <cmath>

#include "pc/display_timing.h"
#include "pc/machine_state.h"

namespace pc {
namespace {

constexpr double kSecondsPerDay = 24 * 3600.0;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kHundredthsPerSecond = 100;

double SecondsSinceMidnight() {
  detail::MachineState& state = detail::State();
  const double seconds =
      state.frontEnd->StartTimeOfDay() + static_cast<double>(detail::MachineNow()) / kMicrosecondsPerSecond;
  return std::fmod(seconds, kSecondsPerDay);
}

}  // namespace

Microseconds Now() { return detail::MachineNow(); }

void WaitUntil(Microseconds deadline) {
  detail::ShowScreen();
  while (detail::MachineNow() < deadline) detail::SleepUntil(deadline, false);
}

void Delay(unsigned milliseconds) {
  WaitUntil(Now() + static_cast<Microseconds>(milliseconds) * kMicrosecondsPerMillisecond);
}

Microseconds NextRetrace() { return detail::NextRetraceStart(Now()); }

std::uint32_t TimerTicks() { return static_cast<std::uint32_t>(SecondsSinceMidnight() * kTicksPerSecond); }

TimeOfDay CurrentTime() {
  const double seconds = SecondsSinceMidnight();
  const int whole = static_cast<int>(seconds);
  return {static_cast<std::uint8_t>(whole / kSecondsPerHour),
          static_cast<std::uint8_t>(whole % kSecondsPerHour / kSecondsPerMinute),
          static_cast<std::uint8_t>(whole % kSecondsPerMinute),
          static_cast<std::uint8_t>((seconds - whole) * kHundredthsPerSecond)};
}

}  // namespace pc
