#pragma once
// The clock: the only place that waits. Every wait sleeps; nothing spins.
// The screen is shown to the user before every wait.
#include <chrono>
#include <cstdint>

#include "pc/time.h"

namespace pc {

// Time since the machine started.
Microseconds Now();
// Waits for the given number of milliseconds.
void Delay(unsigned milliseconds);
// Waits until an absolute time (returns at once when it has passed). Long
// sequences (tunes) keep their pace by waiting on deadlines, not sums.
void WaitUntil(Microseconds deadline);
// The start of the next vertical retrace (the next 1/60 s boundary).
Microseconds NextRetrace();
// BIOS timer ticks since midnight (18.2 a second).
std::uint32_t TimerTicks();

struct TimeOfDay {
  std::uint8_t hour, minute, second, hundredths;
};
TimeOfDay CurrentTime();

// The date and the time of day of one moment (DOS's Get Date and Get
// Time): the front end's date at the start, one day on at every midnight.
struct DateAndTime {
  std::chrono::year_month_day date;
  TimeOfDay time;
};
DateAndTime CurrentDateAndTime();

}  // namespace pc
