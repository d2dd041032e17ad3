/*
 * Lowers the process's file size limit for the object's lifetime, with SIGXFSZ ignored meanwhile.
 */
#include "tests/support/write_limit.h"

namespace test_support {

WriteLimit::WriteLimit(std::size_t bytes) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &savedAction_);
  getrlimit(RLIMIT_FSIZE, &saved_);
  rlimit limit = saved_;
  // Only the soft limit drops, so an unprivileged process can raise it back.
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

WriteLimit::~WriteLimit() {
  setrlimit(RLIMIT_FSIZE, &saved_);
  sigaction(SIGXFSZ, &savedAction_, nullptr);
}

}  // namespace test_support
