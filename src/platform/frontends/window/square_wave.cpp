#include "platform/frontends/window/square_wave.h"

#include <algorithm>

namespace platform::window {

void SquareWave::fill(std::int16_t* samples, int count) {
  // Above half the sample rate a square wave cannot be played; silence then.
  if (frequencyHz_ <= 0 || frequencyHz_ * 2 > sampleRateHz_) {
    std::fill(samples, samples + count, std::int16_t{0});
    return;
  }
  // The phase counts in steps of frequencyHz per sample; one period is
  // sampleRateHz steps, its first half high and its second half low.
  for (int i = 0; i < count; ++i) {
    samples[i] = phase_ * 2 < sampleRateHz_ ? squareWaveAmplitude : static_cast<std::int16_t>(-squareWaveAmplitude);
    phase_ += frequencyHz_;
    if (phase_ >= sampleRateHz_) phase_ -= sampleRateHz_;
  }
}

}  // namespace platform::window
