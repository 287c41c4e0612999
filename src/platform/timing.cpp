/*
 * Passes tones and waits on to the frontend, turns its wall clock into a local date and a tick
 * count, and runs the random generator, whose state in machine().randomSeed is set by
 * setRandomSeed or randomize and advanced by each random call with a positive range.
 */
#include "platform/timing.h"

#include <ctime>

#include "internal/frontend.h"

namespace platform {

namespace {
constexpr std::int64_t msPerDay = 86'400'000;
constexpr std::int64_t ticksPerDay = 1'573'040;
}  // namespace

void sound(int frequencyHz) { frontend().tone(frequencyHz); }
void noSound() { frontend().silence(); }

void delayMs(int milliseconds) {
  if (milliseconds <= 0) return;
  frontend().delay(machine(), milliseconds);
}

DateTime now() {
  const std::int64_t ms = frontend().wallClockMs();
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday,
                  local.tm_hour,        local.tm_min,     local.tm_sec,  static_cast<int>(ms % 1000 / 10)};
}

std::uint32_t tickCount() {
  const DateTime t = now();
  const std::int64_t msToday =
      ((static_cast<std::int64_t>(t.hour) * 60 + t.minute) * 60 + t.second) * 1000 + t.hundredths * 10;
  // Multiplied before dividing, so that no fraction is lost early: noon gives tick 786,520.
  return static_cast<std::uint32_t>(msToday * ticksPerDay / msPerDay);
}

void randomize() {
  const DateTime t = now();
  setRandomSeed(static_cast<std::uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 100 + t.hundredths));
}

void setRandomSeed(std::uint32_t seed) { machine().randomSeed = seed; }

int random(int range) {
  if (range <= 0) return 0;
  std::uint32_t& seed = machine().randomSeed;
  seed = seed * 134775813u + 1u;
  // The high half of the 64-bit product scales the seed into the range: seed 0x80000000 and range
  // 6 give 3.
  return static_cast<int>((static_cast<std::uint64_t>(seed) * static_cast<std::uint32_t>(range)) >> 32);
}

}  // namespace platform
