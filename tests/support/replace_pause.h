#pragma once
// Test support: the pause point of the DOS file replacement. The service
// stops once the new file is written, before it takes the old one's place
// (LEXOR_TEST_REPLACE_PAUSE, pc/dos.h); a test waits for that moment, looks
// or kills, and may let the service go on.
#include <chrono>
#include <string>

#include "tests/support/screen_test.h"

namespace test_support {

class ReplacePause {
 public:
  static constexpr const char* kVariable = "LEXOR_TEST_REPLACE_PAUSE";

  ReplacePause();  // makes the FIFO and starts listening on it
  ~ReplacePause();
  ReplacePause(const ReplacePause&) = delete;
  ReplacePause& operator=(const ReplacePause&) = delete;

  // The FIFO's path, for the environment variable.
  std::string Path() const;
  // Whether the service has reached the pause point, waiting at most this long.
  bool Paused(std::chrono::milliseconds wait);
  // Lets a paused service go on; false when it could not be reached.
  bool Release();

 private:
  TemporaryDirectory folder_;
  int reader_ = -1;
  std::string heard_;
};

}  // namespace test_support
