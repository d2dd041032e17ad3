#pragma once
// Real time for a front end on a real clock: a steady clock that starts at 0 when
// the machine is switched on. Safe to read from any thread.
#include <chrono>

#include "pc/time.h"

namespace pc::host {

class HostClock {
 public:
  HostClock() : start_(std::chrono::steady_clock::now()) {}
  Microseconds Now() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_)
        .count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace pc::host
