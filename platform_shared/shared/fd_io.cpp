/*
 * Loops over the raw read and write calls until a transfer is complete, so that callers see one
 * success or failure instead of partial counts.
 */
#include "shared/fd_io.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

bool readAll(int fd, std::string& content) {
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return true;
    content.append(chunk, static_cast<std::size_t>(n));
  }
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Waits at most 100 ms for room; whatever poll reports, the loop then simply tries the write
      // again.
      pollfd out{fd, POLLOUT, 0};
      ::poll(&out, 1, 100);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace platform
