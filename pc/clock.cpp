/*
 * Turns the machine's running time into waits, timer ticks, times of day and dates. Clock readings
 * add that running time to the front end's start time, so they move on with the machine.
 */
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

// Seconds since the midnight the front end's StartTimeOfDay counts from.
double SecondsSinceStartMidnight() {
  detail::MachineState& state = detail::State();
  return state.frontEnd->StartTimeOfDay() + static_cast<double>(detail::MachineNow()) / kMicrosecondsPerSecond;
}

double SecondsSinceMidnight() { return std::fmod(SecondsSinceStartMidnight(), kSecondsPerDay); }

// The fraction is split off first: 3725.5 gives 3725 whole seconds, so 1 hour, 2 minutes, 5
// seconds and 50 hundredths.
TimeOfDay TimeOfDayAt(double secondsSinceMidnight) {
  const int whole = static_cast<int>(secondsSinceMidnight);
  return {static_cast<std::uint8_t>(whole / kSecondsPerHour),
          static_cast<std::uint8_t>(whole % kSecondsPerHour / kSecondsPerMinute),
          static_cast<std::uint8_t>(whole % kSecondsPerMinute),
          static_cast<std::uint8_t>((secondsSinceMidnight - whole) * kHundredthsPerSecond)};
}

}  // namespace

Microseconds Now() { return detail::MachineNow(); }

void WaitUntil(Microseconds deadline) {
  // The screen is shown even when the deadline has already passed. The loop goes back to sleep if
  // a sleep ends early.
  detail::ShowScreen();
  while (detail::MachineNow() < deadline) detail::SleepUntil(deadline, false);
}

void Delay(unsigned milliseconds) {
  WaitUntil(Now() + static_cast<Microseconds>(milliseconds) * kMicrosecondsPerMillisecond);
}

Microseconds NextRetrace() { return detail::NextRetraceStart(Now()); }

std::uint32_t TimerTicks() { return static_cast<std::uint32_t>(SecondsSinceMidnight() * kTicksPerSecond); }

TimeOfDay CurrentTime() { return TimeOfDayAt(SecondsSinceMidnight()); }

DateAndTime CurrentDateAndTime() {
  // One reading serves both date and time, so they cannot fall on different sides of midnight. At
  // 90000 seconds, one day is added and 3600 seconds remain, giving 01:00.
  const double seconds = SecondsSinceStartMidnight();
  const double days = std::floor(seconds / kSecondsPerDay);
  const std::chrono::sys_days date = detail::State().frontEnd->StartDate() + std::chrono::days{static_cast<int>(days)};
  return {std::chrono::year_month_day{date}, TimeOfDayAt(seconds - days * kSecondsPerDay)};
}

}  // namespace pc
