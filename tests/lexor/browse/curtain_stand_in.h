#pragma once
// The tests' own CloseCurtain, which records its calls, while the shell's is
// not yet part of the library.
#include <cstdint>
#include <vector>

struct CurtainCall {
  int top, left, rowSpan, width;
  friend bool operator==(const CurtainCall&, const CurtainCall&) = default;
};
extern std::vector<CurtainCall> CurtainCalls;
