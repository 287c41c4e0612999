// The PC speaker: a square wave of the frequency last set, or silence.
#pragma once

#include <cstdint>

namespace platform::window {

class SquareWave {
 public:
  explicit SquareWave(int sampleRateHz) : sampleRateHz_(sampleRateHz) {}

  // frequencyHz of 0 or less is silence. Changing the frequency keeps the
  // phase, so the wave has no click where the pitch changes.
  void setFrequency(int frequencyHz) { frequencyHz_ = frequencyHz; }
  int frequencyHz() const { return frequencyHz_; }

  // Fills count signed 16-bit mono samples.
  void fill(std::int16_t* samples, int count);

 private:
  int sampleRateHz_;
  int frequencyHz_ = 0;
  // Position within one period, in units of 1/sampleRateHz of a period.
  std::int64_t phase_ = 0;
};

// The loudness of the wave: a quarter of full scale, a speaker not a siren.
inline constexpr std::int16_t squareWaveAmplitude = 8192;

}  // namespace platform::window
