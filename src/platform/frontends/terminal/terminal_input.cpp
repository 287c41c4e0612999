// The terminal frontend's input: the bytes that arrive, the terminal's
// answers taken out of them, then each key decoded once to a PC key stroke;
// the waits that keep the screen, the signals and the picture going.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <span>

#include "platform/frontends/terminal/decoder.h"
#include "platform/frontends/terminal/terminal_parts.h"
#include "platform/program.h"

namespace platform::terminal::parts {

namespace {

// How long the rest of an escape sequence (or of a UTF-8 character) may take
// to arrive before the bytes so far are taken as they are.
constexpr std::int64_t sequenceWaitMs = 50;
// More keys than this waiting are dropped, as a full keyboard buffer drops them.
constexpr std::size_t maxQueuedKeys = 4096;

}  // namespace

bool TerminalFrontend::readArrived(int waitMs) {
  if (inputClosed_) return false;
  pollfd fd{options_.inputFd, POLLIN, 0};
  if (::poll(&fd, 1, waitMs) <= 0) return false;
  std::uint8_t buffer[512];
  const ssize_t n = ::read(options_.inputFd, buffer, sizeof buffer);
  if (n > 0) {
    pending_.insert(pending_.end(), buffer, buffer + n);
    lastInputMs_ = monotonicMs();
    return true;
  }
  if (n == 0 || (errno != EINTR && errno != EAGAIN)) inputClosed_ = true;  // the terminal went away
  return false;
}

void TerminalFrontend::takeInput(bool noMoreBytes) {
  std::size_t at = 0;
  while (at < pending_.size()) {
    const std::span<const std::uint8_t> rest(pending_.data() + at, pending_.size() - at);
    const TerminalReply reply = parseTerminalReply(rest, noMoreBytes);
    if (reply.kind == ReplyKind::incomplete) break;
    if (reply.kind != ReplyKind::none) {
      noteReply(reply);
      at += reply.length;
      continue;
    }
    const DecodeResult key = decodeKey(rest, noMoreBytes);
    if (key.status == DecodeStatus::incomplete) break;
    at += std::max<std::size_t>(key.length, 1);
    // Keys typed blind while the notice covers the screen are not taken.
    if (key.status == DecodeStatus::accepted && !tooSmall_) decodedKeys_.push_back(key.key);
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(at));
}

void TerminalFrontend::decodePending(Machine& state) {
  takeInput(inputClosed_ || monotonicMs() >= lastInputMs_ + sequenceWaitMs);
  for (const KeyStroke& key : decodedKeys_) {
    if (state.keys.size() < maxQueuedKeys) state.keys.push_back(key);
  }
  decodedKeys_.clear();
}

void TerminalFrontend::checkEndSignal() {
  if (!options_.ownProcess) return;
  if (const int signalNumber = signals::endSignal()) throw ProgramEnd{128 + signalNumber, {}};
}

int TerminalFrontend::pollTimeout(std::int64_t deadlineMs) {
  const std::int64_t now = monotonicMs();
  std::int64_t wait = deadlineMs < 0 ? -1 : std::max<std::int64_t>(0, deadlineMs - now);
  if (!pending_.empty()) {
    const std::int64_t sequenceLeft = std::max<std::int64_t>(0, lastInputMs_ + sequenceWaitMs - now);
    wait = wait < 0 ? sequenceLeft : std::min(wait, sequenceLeft);
  }
  if (pacer_.pending() && !hasBacklog()) {  // with a backlog, poll wakes when the terminal takes more
    const std::int64_t pictureLeft = std::max<std::int64_t>(0, pacer_.dueMs() - now);
    wait = wait < 0 ? pictureLeft : std::min(wait, pictureLeft);
  }
  return static_cast<int>(std::min<std::int64_t>(wait, 1'000'000));
}

void TerminalFrontend::readInput(Machine& state, int waitMs) {
  pollfd fds[3] = {};
  nfds_t count = 0;
  fds[count++] = {inputClosed_ ? -1 : options_.inputFd, POLLIN, 0};  // poll skips -1
  const bool watchSignals = options_.ownProcess && signals::wakeFd() >= 0;
  const nfds_t signalIndex = count;
  if (watchSignals) fds[count++] = {signals::wakeFd(), POLLIN, 0};
  const bool backlog = hasBacklog();
  const nfds_t outputIndex = count;
  if (backlog) fds[count++] = {options_.outputFd, POLLOUT, 0};
  const int ready = ::poll(fds, count, waitMs);
  if (ready > 0 && backlog && (fds[outputIndex].revents & (POLLOUT | POLLERR | POLLHUP))) sendBacklog();
  if (ready > 0 && watchSignals && (fds[signalIndex].revents & POLLIN)) {
    signals::drainWakeFd();
    checkEndSignal();
    if (signals::takeResize()) {
      handleResize();
      present(state);
    }
  }
  if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) readArrived(0);
  decodePending(state);
  // A picture change that had to wait for its gap, or a picture to be drawn
  // anew because a late answer of the terminal changed how.
  if ((pacer_.pending() && !hasBacklog() && monotonicMs() >= pacer_.dueMs()) || (showingGraphics_ && !shownValid_)) {
    present(state);
  }
}

// The screen is not presented here: what the program draws between two
// waits for a key would only reach the terminal to be drawn over at once
// (discarding typed-ahead keys polls, and every menu does it before it
// reads). The waits present it.
void TerminalFrontend::pollInput(Machine& state) {
  checkEndSignal();
  readInput(state, 0);
}

bool TerminalFrontend::waitForKey(Machine& state, int timeoutMs) {
  const std::int64_t deadline = timeoutMs < 0 ? -1 : monotonicMs() + timeoutMs;
  checkEndSignal();
  present(state);
  readInput(state, 0);
  while (state.keys.empty()) {
    if (inputClosed_ && pending_.empty() && deadline < 0) {
      throw ProgramEnd{128 + SIGHUP, "Linguatrix: Das Terminal ist geschlossen.\n"};
    }
    if (deadline >= 0 && monotonicMs() >= deadline) return false;
    readInput(state, pollTimeout(deadline));
  }
  return true;
}

void TerminalFrontend::delay(Machine& state, int delayMs) {
  const std::int64_t deadline = monotonicMs() + std::max(delayMs, 0);
  checkEndSignal();
  present(state);
  do {
    readInput(state, pollTimeout(deadline));
  } while (monotonicMs() < deadline);
}

}  // namespace platform::terminal::parts
