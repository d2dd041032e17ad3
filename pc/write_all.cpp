/*
 * Writes a whole run of bytes by looping over partial writes, and sleeps while the descriptor is
 * full.
 */
#include "pc/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace pc {

int WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written == 0) return EIO;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
    // No time limit (-1); an interrupted poll simply leads to another write attempt.
    pollfd output{descriptor, POLLOUT, 0};
    if (::poll(&output, 1, -1) < 0 && errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace pc
