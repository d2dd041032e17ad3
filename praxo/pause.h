#pragma once
// Pauses of the practice program, counted in delay steps so that they keep
// their proportions: the title, the praise after a correct match (scaled by
// SpeedFactor) and the rest after a tune.

namespace praxo {

// One delay step, in milliseconds of the clock.
inline constexpr unsigned DelayStep = 1;

// Waits for the given number of delay steps, counted from 1 while the count
// does not pass it: 1250.7 waits 1250 steps, anything below 1 none.
void Pause(double delaySteps);

}  // namespace praxo
