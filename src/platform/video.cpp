#include "platform/video.h"

#include <algorithm>

#include "internal/frontend.h"
#include "internal/machine.h"
#include "platform/keyboard.h"

namespace platform {

namespace {

constexpr std::int64_t retraceLengthMicroseconds = 1'000;

std::int64_t nowMicroseconds() { return frontend().monotonicMs() * 1000; }

// Waits until the clock reaches a moment (the frontend's waits have
// millisecond steps; the remainder is waited in the next step).
void waitUntil(std::int64_t microseconds) {
  for (;;) {
    const std::int64_t now = nowMicroseconds();
    if (now >= microseconds) return;
    const auto ms = static_cast<int>((microseconds - now + 999) / 1000);
    frontend().delay(machine(), ms);
  }
}

}  // namespace

void selectPlanes(int planes) {
  static constexpr std::uint8_t masks[5] = {1, 2, 4, 8, 15};
  if (planes < 0 || planes > 4) return;
  machine().video.mapMask = masks[planes];
}

void writePlanes(std::size_t offset, const std::uint8_t* bytes, std::size_t count) {
  VideoMemory& v = machine().video;
  if (offset >= VideoMemory::planeSize) return;
  if (count > VideoMemory::planeSize - offset) count = VideoMemory::planeSize - offset;
  for (int plane = 0; plane < 4; ++plane) {
    if (!(v.mapMask & (1 << plane))) continue;
    auto& memory = v.planes[static_cast<std::size_t>(plane)];
    std::copy(bytes, bytes + count, memory.begin() + static_cast<std::ptrdiff_t>(offset));
  }
  // Bytes of a picture: no record of shapes can say what they show.
  machine().drawing.picture = true;
  ++machine().displayGeneration;
}

void screenOff() {
  machine().video.screenEnabled = false;
  ++machine().displayGeneration;
  frontend().present(machine());
}

void screenOn() {
  machine().video.screenEnabled = true;
  ++machine().displayGeneration;
  frontend().present(machine());
}

bool inVerticalRetrace() { return nowMicroseconds() % framePeriodMicroseconds < retraceLengthMicroseconds; }

void setDisplayOrigin(int x, int y) {
  Machine& m = machine();
  // Outside the retrace first, so that the address is written in one frame...
  while (inVerticalRetrace()) {
    const std::int64_t now = nowMicroseconds();
    waitUntil(now - now % framePeriodMicroseconds + retraceLengthMicroseconds);
  }
  const auto columns = 80;
  m.video.pendingDisplayStart = static_cast<std::uint16_t>(y * columns + x / 8);
  // ... and taken over at the start of the next.
  const std::int64_t now = nowMicroseconds();
  waitUntil(now - now % framePeriodMicroseconds + framePeriodMicroseconds);
  m.video.displayStart = m.video.pendingDisplayStart;
  ++m.displayGeneration;
  frontend().present(m);
}

void waitForKeyPress() {
  if (keyPressed()) return;
  Machine& m = machine();
  while (!frontend().waitForKey(m, -1)) {
  }
}

}  // namespace platform
