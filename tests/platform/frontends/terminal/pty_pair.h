// A pseudo-terminal for driving the terminal frontend from a test or a
// benchmark: the frontend gets the terminal side, the test reads what was
// sent and types on the other side.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace testing_support {

class PtyPair {
 public:
  explicit PtyPair(int rows = 25, int columns = 80) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    if (::openpty(&master_, &terminal_, nullptr, nullptr, &size) != 0) master_ = terminal_ = -1;
    if (master_ >= 0) ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  }
  ~PtyPair() {
    if (master_ >= 0) ::close(master_);
    if (terminal_ >= 0) ::close(terminal_);
  }
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  bool ok() const { return master_ >= 0; }
  int terminalFd() const { return terminal_; }
  // The other side, where the terminal's output arrives (non-blocking).
  int controllerFd() const { return master_; }

  // Everything the terminal side has sent so far; waits up to waitMs for the
  // first byte.
  std::string takeOutput(int waitMs = 0) {
    std::string out;
    pollfd fd{master_, POLLIN, 0};
    if (::poll(&fd, 1, waitMs) <= 0) return out;
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
  }

  // Everything the terminal side has sent up to now, for output that has
  // been written already (by a process that has said so, stopped or
  // ended): a mark written behind it on the terminal side arrives after all
  // of it, so nothing is left on the way however slowly the machine runs.
  // The limit only ends a test whose output never comes.
  std::string takeAllOutput(int limitMs = 60'000) {
    writeMark();
    std::string out;
    while (out.find(outputMark) == std::string::npos) {
      pollfd fd{master_, POLLIN, 0};
      if (::poll(&fd, 1, limitMs) <= 0) return out;
      char buffer[4096];
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n > 0) out.append(buffer, static_cast<std::size_t>(n));
    }
    out.erase(out.find(outputMark), outputMark.size());
    return out;
  }

  // What takeAllOutput writes on the terminal side and waits for: an
  // application sequence that no frontend sends.
  static constexpr std::string_view outputMark = "\033_pty-mark\033\\";
  void writeMark() { writeAll(terminal_, outputMark); }

  // Types bytes as a terminal would send them.
  void type(std::string_view bytes) { writeAll(master_, bytes); }

 private:
  static void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd, bytes.data(), bytes.size());
      if (n > 0) {
        bytes.remove_prefix(static_cast<std::size_t>(n));
      } else if (n < 0 && errno == EAGAIN) {
        pollfd out{fd, POLLOUT, 0};
        ::poll(&out, 1, 100);
      } else {
        return;
      }
    }
  }

  int master_ = -1;
  int terminal_ = -1;
};

}  // namespace testing_support
