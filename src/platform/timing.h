// Speaker, waits, clock, timer ticks and the random generator.
#pragma once

#include <cstdint>

namespace platform {

void sound(int frequencyHz);
void noSound();
void delayMs(int milliseconds);

struct DateTime {
  int year, month, day, dayOfWeek;  // dayOfWeek 0 = Sunday
  int hour, minute, second, hundredths;
};
DateTime now();

// The BIOS tick count: 18.2 Hz ticks since midnight.
std::uint32_t tickCount();

// The random generator, seeded from the clock by randomize().
void randomize();
void setRandomSeed(std::uint32_t seed);
// A number from 0 to range - 1 (0 when range is 0 or less).
int random(int range);

}  // namespace platform
