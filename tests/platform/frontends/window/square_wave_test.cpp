#include "platform/frontends/window/square_wave.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::window::SquareWave;
using platform::window::squareWaveAmplitude;

std::vector<std::int16_t> samples(SquareWave& wave, int count) {
  std::vector<std::int16_t> out(static_cast<std::size_t>(count), 1);
  wave.fill(out.data(), count);
  return out;
}

int risingEdges(const std::vector<std::int16_t>& s) {
  int edges = 0;
  for (std::size_t i = 1; i < s.size(); ++i) edges += s[i - 1] < 0 && s[i] > 0;
  return edges;
}

TEST(SquareWave, HalfPeriodHighHalfPeriodLow) {
  SquareWave wave(8000);
  wave.setFrequency(1000);  // 8 samples a period
  const auto s = samples(wave, 16);
  const std::int16_t hi = squareWaveAmplitude;
  const auto lo = static_cast<std::int16_t>(-squareWaveAmplitude);
  EXPECT_EQ(s, (std::vector<std::int16_t>{hi, hi, hi, hi, lo, lo, lo, lo, hi, hi, hi, hi, lo, lo, lo, lo}));
}

TEST(SquareWave, OneSecondHoldsAsManyPeriodsAsTheFrequency) {
  for (int frequencyHz : {100, 440, 1000, 3000}) {
    SquareWave wave(44100);
    wave.setFrequency(frequencyHz);
    // Starting high, a period's rising edge falls at its end: the last one of
    // the second lies just past it.
    const auto s = samples(wave, 44100 + 1);
    EXPECT_EQ(risingEdges(s), frequencyHz) << frequencyHz << " Hz";
  }
}

TEST(SquareWave, SilenceAndUnplayableFrequenciesGiveZeros) {
  for (int frequencyHz : {0, -50, 30000}) {
    SquareWave wave(44100);
    wave.setFrequency(frequencyHz);
    EXPECT_EQ(samples(wave, 64), std::vector<std::int16_t>(64, 0)) << frequencyHz << " Hz";
  }
}

TEST(SquareWave, NewFrequencyContinuesTheWave) {
  SquareWave wave(8000);
  wave.setFrequency(1000);
  samples(wave, 2);  // a quarter period: still high
  wave.setFrequency(500);
  const auto s = samples(wave, 8);
  // The rest of the high half at the new speed, then low: no restart.
  const std::int16_t hi = squareWaveAmplitude;
  const auto lo = static_cast<std::int16_t>(-squareWaveAmplitude);
  EXPECT_EQ(s, (std::vector<std::int16_t>{hi, hi, hi, hi, lo, lo, lo, lo}));
}

}  // namespace
