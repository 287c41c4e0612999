// The chart screens of the statistics: right against wrong as a pie in
// percent or as bars, the errors split as bars, and the screen shown when a
// group has not been practised yet.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace stats {

// The values of one chart: the counters widened with their sign.
struct ChartValues {
  std::array<std::int32_t, 10> values{};
};

// Set by the chart items before they draw; they keep their last texts.
extern std::string chartTitle;   // code page 437
extern std::string chartLegend;  // code page 437, bars only

// Each switches to graphics, draws the first n values (the pie: wrong and
// right in percent) while the display is dark, waits for a key and returns
// to text mode.
void drawPieChart(std::int16_t n, ChartValues values);
void drawBarChart(std::int16_t n, ChartValues values);
void showNoDataScreen();

// The fill colour of slice or bar i (from 1): 6 - 2i gives red, green and
// black for the first three; bars 4 to 10, where the formula goes below 0,
// take bright colours that stand out on black, each its own.
int barFillColour(int i);

}  // namespace stats
