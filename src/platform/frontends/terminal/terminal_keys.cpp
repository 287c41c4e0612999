#include "platform/frontends/terminal/terminal_keys.h"

#include <poll.h>

#include <algorithm>
#include <csignal>

#include "platform/frontends/terminal/signals.h"
#include "platform/program.h"

namespace platform::terminal {

namespace {
// More keys than this waiting are dropped, as a full keyboard buffer drops them.
constexpr std::size_t maxQueuedKeys = 4096;
}  // namespace

void TerminalKeys::checkEndSignal() {
  if (!session_->ownProcess()) return;
  if (const int signalNumber = signals::endSignal()) throw ProgramEnd{128 + signalNumber, {}};
}

void TerminalKeys::pollOnce(int waitMs) {
  pollfd fds[3] = {};
  nfds_t count = 0;
  fds[count++] = {bytes_->inputFd(), POLLIN, 0};  // poll skips -1
  const bool watchSignals = session_->ownProcess() && signals::wakeFd() >= 0;
  const nfds_t signalIndex = count;
  if (watchSignals) fds[count++] = {signals::wakeFd(), POLLIN, 0};
  const int backlogFd = picture_->backlogFd();
  const nfds_t outputIndex = count;
  if (backlogFd >= 0) fds[count++] = {backlogFd, POLLOUT, 0};
  const int ready = ::poll(fds, count, waitMs);
  if (ready <= 0) return;
  if (backlogFd >= 0 && (fds[outputIndex].revents & (POLLOUT | POLLERR | POLLHUP))) picture_->sendBacklog();
  if (watchSignals && (fds[signalIndex].revents & POLLIN)) {
    signals::drainWakeFd();
    checkEndSignal();  // a resize is taken by the display when it presents next
  }
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) bytes_->readArrived(0);
}

void TerminalKeys::takeKeys(Machine& state) {
  checkEndSignal();
  pollOnce(0);
  // Keys typed blind while the notice covers the screen are not taken.
  bytes_->takeInput(session_->tooSmall());
  for (const KeyStroke& key : bytes_->keys()) {
    if (state.keys.size() < maxQueuedKeys) state.keys.push_back(key);
  }
  bytes_->keys().clear();
}

void TerminalKeys::await(Machine& /*state*/, int timeoutMs, WaitPurpose purpose) {
  if (purpose == WaitPurpose::key && timeoutMs < 0 && bytes_->closed() && !bytes_->pending()) {
    throw ProgramEnd{128 + SIGHUP, "Linguatrix: Das Terminal ist geschlossen.\n"};
  }
  // An incomplete sequence is taken as it is when its time is over.
  const std::int64_t sequenceLeft = bytes_->msUntilSequenceEnds();
  int waitMs = timeoutMs;
  if (sequenceLeft >= 0)
    waitMs = waitMs < 0 ? static_cast<int>(sequenceLeft) : std::min<int>(waitMs, static_cast<int>(sequenceLeft));
  pollOnce(waitMs);
}

}  // namespace platform::terminal
