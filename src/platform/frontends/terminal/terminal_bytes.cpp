/*
 * Input moves in two steps: readArrived appends raw bytes to pending_, then takeInput splits them
 * into answers for onReply and strokes for keys_. A sequence cut off between two reads stays in
 * pending_ for a later pass.
 */
#include "platform/frontends/terminal/terminal_bytes.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <span>

#include "platform/frontends/terminal/decoder.h"

namespace platform::terminal {

bool TerminalBytes::readArrived(int waitMs) {
  if (closed_) return false;
  pollfd fd{inputFd_, POLLIN, 0};
  if (::poll(&fd, 1, waitMs) <= 0) return false;
  std::uint8_t buffer[512];
  const ssize_t n = ::read(inputFd_, buffer, sizeof buffer);
  if (n > 0) {
    pending_.insert(pending_.end(), buffer, buffer + n);
    lastInputMs_ = clock_.monotonicMs();
    return true;
  }
  // EINTR and EAGAIN are passing conditions, so the next call may read again.
  if (n == 0 || (errno != EINTR && errno != EAGAIN)) closed_ = true;  // the terminal went away
  return false;
}

void TerminalBytes::takeInput(bool noMoreBytes, bool dropKeys) {
  std::size_t at = 0;
  while (at < pending_.size()) {
    const std::span<const std::uint8_t> rest(pending_.data() + at, pending_.size() - at);
    const TerminalReply reply = parseTerminalReply(rest, noMoreBytes);
    if (reply.kind == ReplyKind::incomplete) break;
    if (reply.kind != ReplyKind::none) {
      if (onReply) onReply(reply);
      at += reply.length;
      continue;
    }
    const DecodeResult key = decodeKey(rest, noMoreBytes);
    if (key.status == DecodeStatus::incomplete) break;
    // Stepping at least one byte keeps the loop from spinning on a result of length 0.
    at += std::max<std::size_t>(key.length, 1);
    if (key.status == DecodeStatus::accepted && !dropKeys) keys_.push_back(key.key);
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(at));
}

std::int64_t TerminalBytes::msUntilSequenceEnds() const {
  if (pending_.empty()) return -1;
  // Last byte at 1000, clock at 1030: 20 ms are left; from 1050 on, 0.
  return std::max<std::int64_t>(0, lastInputMs_ + sequenceWaitMs - clock_.monotonicMs());
}

// Flushes only what the kernel holds unread; pending_ and keys_ stay as they are.
void TerminalBytes::discardRest() {
  if (!closed_) ::tcflush(inputFd_, TCIFLUSH);
}

}  // namespace platform::terminal
