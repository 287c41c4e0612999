// The headless frontend's screen recorder: the screen at every wait for a
// key, as the pupil would have seen it then.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "internal/machine.h"

namespace platform::headless {

struct Snapshot {
  TextCells cells{};
  int cursorColumn = 0;  // 1-based
  int cursorRow = 0;
  CursorShape cursorShape{};
  VideoMode mode = VideoMode::text;
  std::int64_t timeMs = 0;
};

class SnapshotRecorder {
 public:
  // A long random run keeps the newest this many.
  static constexpr std::size_t maxSnapshots = 100'000;

  void take(const Machine& state, std::int64_t timeMs) {
    if (snapshots_.size() >= maxSnapshots) snapshots_.erase(snapshots_.begin());
    snapshots_.push_back(
        Snapshot{state.cells, state.cursorColumn + 1, state.cursorRow + 1, state.cursorShape, state.mode, timeMs});
  }

  const std::vector<Snapshot>& snapshots() const { return snapshots_; }

 private:
  std::vector<Snapshot> snapshots_;
};

}  // namespace platform::headless
