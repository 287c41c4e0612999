// When the next picture may be sent: a picture costs the terminal far more
// than a text screen, and a rolling picture changes at every retrace. The
// pacer lets a redraw through only when the terminal has taken the last one
// and after a gap of at least twice what making the last one took (and never
// less than minGapMs), so drawing never takes more than a third of the time
// and the program keeps its own pace; a change that had to wait is drawn
// when its gap is over.
#pragma once

#include <algorithm>
#include <cstdint>

namespace platform::terminal {

class FramePacer {
 public:
  static constexpr std::int64_t minGapMs = 20;

  // Whether a changed picture may be drawn now; when not, it is remembered
  // as pending. terminalReady: the terminal has taken the last picture.
  bool mayDraw(std::int64_t nowMs, bool terminalReady = true) {
    if (terminalReady && nowMs >= nextMs_) {
      pending_ = false;
      return true;
    }
    pending_ = true;
    return false;
  }

  // A picture was drawn from startMs to endMs.
  void drawn(std::int64_t startMs, std::int64_t endMs) {
    pending_ = false;
    nextMs_ = endMs + std::max(minGapMs, 2 * (endMs - startMs));
  }

  // The next picture is drawn at once, whatever the last cost (a new screen).
  void reset() {
    pending_ = false;
    nextMs_ = 0;
  }

  // A change is waiting for its gap to end.
  bool pending() const { return pending_; }
  // When the waiting change is due.
  std::int64_t dueMs() const { return nextMs_; }

 private:
  std::int64_t nextMs_ = 0;
  bool pending_ = false;
};

}  // namespace platform::terminal
