#pragma once
// The display's timing as the status port shows it: 60 frames a second of
// 525 lines. Each frame begins, on a 1/60 s boundary, with the 45 lines of
// the vertical blank (retrace bit and display-disabled bit set); the end of
// every visible line is a horizontal blank (display-disabled bit set).
#include <cstdint>

#include "pc/time.h"

namespace pc::detail {

// The status bits at a moment.
std::uint8_t StatusAt(Microseconds when);
// The first moment after `when` at which the status bits change.
Microseconds NextStatusChange(Microseconds when);
// The start of the first vertical retrace after `when`.
Microseconds NextRetraceStart(Microseconds when);

}  // namespace pc::detail
