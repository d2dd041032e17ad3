#pragma once
// Test support: a disk that fills up. While a WriteLimit exists no file of
// the test process grows past the given size; a write beyond it fails (as
// on a full disk) instead of raising SIGXFSZ.
#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace test_support {

class WriteLimit {
 public:
  explicit WriteLimit(std::size_t bytes);
  ~WriteLimit();
  WriteLimit(const WriteLimit&) = delete;
  WriteLimit& operator=(const WriteLimit&) = delete;

 private:
  rlimit saved_{};
  struct sigaction savedAction_ {};
};

}  // namespace test_support
