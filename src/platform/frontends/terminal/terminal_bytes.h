// The bytes the terminal sends, read from its input descriptor: the
// terminal's answers (to the questions about graphics) taken out, each key
// decoded once to a PC key stroke. Shared by the key reader and the picture
// channel, which waits here for its answers.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "internal/clock.h"
#include "internal/machine.h"
#include "platform/frontends/terminal/picture_support.h"

namespace platform::terminal {

class TerminalBytes {
 public:
  // How long the rest of an escape sequence (or of a UTF-8 character) may
  // take to arrive before the bytes so far are taken as they are.
  static constexpr std::int64_t sequenceWaitMs = 50;

  TerminalBytes(int inputFd, Clock& clock) : inputFd_(inputFd), clock_(clock) {}

  // Where the terminal's answers go.
  std::function<void(const TerminalReply&)> onReply;

  int inputFd() const { return closed_ ? -1 : inputFd_; }
  // The terminal went away: nothing more comes.
  bool closed() const { return closed_; }
  bool pending() const { return !pending_.empty(); }

  // Reads what the terminal sent, waiting at most waitMs; false when
  // nothing came.
  bool readArrived(int waitMs);
  // Goes once through the bytes that arrived: the answers go to onReply,
  // each key is decoded once (and dropped when dropKeys); an incomplete
  // sequence at the end waits for its rest unless noMoreBytes.
  void takeInput(bool noMoreBytes, bool dropKeys);
  // As takeInput, with the end of the bytes decided by the time since the
  // last byte came.
  void takeInput(bool dropKeys) {
    takeInput(closed_ || clock_.monotonicMs() >= lastInputMs_ + sequenceWaitMs, dropKeys);
  }
  // The milliseconds an incomplete sequence still waits for its rest; -1
  // when nothing is pending.
  std::int64_t msUntilSequenceEnds() const;

  // The keys decoded and not yet taken.
  std::deque<KeyStroke>& keys() { return keys_; }

  // Throws away whatever input is left, for the shell.
  void discardRest();

 private:
  int inputFd_;
  Clock& clock_;
  std::vector<std::uint8_t> pending_;
  std::deque<KeyStroke> keys_;
  std::int64_t lastInputMs_ = 0;
  bool closed_ = false;
};

}  // namespace platform::terminal
