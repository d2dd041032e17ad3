/*
 * Appends each call's four arguments, in order, to a global list that nothing here empties.
 */
#include "tests/lexor/browse/curtain_stand_in.h"

#include "lexor/shell/curtain.h"

std::vector<CurtainCall> CurtainCalls;

void CloseCurtain(std::uint8_t top, std::uint8_t left, std::uint8_t rowSpan, std::uint8_t width) {
  CurtainCalls.push_back({top, left, rowSpan, width});
}
