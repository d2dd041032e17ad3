#pragma once
// When a program starts another (INFOPGS's "Loading Program", then PRAXO),
// its last screen stays in view until the next program's first picture
// replaces it, and for at least this long, so that it can be read.
#include "pc/time.h"

namespace pc::host {

inline constexpr Microseconds kHandOffScreenShown = 500 * kMicrosecondsPerMillisecond;

}  // namespace pc::host
