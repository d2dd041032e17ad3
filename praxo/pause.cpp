/*
 * Turns a step count into one clock delay.
 */
#include "praxo/pause.h"

#include <cmath>
#include <limits>

#include "pc/clock.h"

namespace praxo {

void Pause(double delaySteps) {
  // Negated so that NaN returns too.
  if (!(delaySteps >= 1)) return;
  // Keeps the product below within unsigned.
  constexpr double kLongest = std::numeric_limits<unsigned>::max() / DelayStep;
  const double steps = std::floor(std::fmin(delaySteps, kLongest));
  pc::Delay(static_cast<unsigned>(steps) * DelayStep);
}

}  // namespace praxo
