/*
 * Draws the statistics screens, each between beginGraphicsScreen and endGraphicsScreen, which hand
 * the saved text settings from one to the other. The menu side sets chartTitle and chartLegend
 * first and then passes the values and their count; the pie uses the title but has a fixed legend
 * of its own. Colour, font and justification are shared drawing state that each helper changes, so
 * the order of the calls inside the drawing functions matters. Slices and bars take their fill
 * from the same barFillColour.
 */
#include "stats/charts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "ui/graphics_screen.h"
#include "ui/kit.h"
#include "ui/program_state.h"

using namespace platform::literals;

namespace stats {

std::string chartTitle;
std::string chartLegend;
// Stands after the two strings, so they are constructed before the callback that clears them.
const ui::ProgramStateReset resetChartTexts{[] {
  chartTitle.clear();
  chartLegend.clear();
}};

namespace {

using platform::Font;
using platform::HorizontalJustify;
using platform::TextDirection;
using platform::VerticalJustify;

constexpr int pieCentreX = 320;
constexpr int pieCentreY = 220;
constexpr int pieRadius = 150;
constexpr int pieLabelRadius = 170;

// These depend on each other: axisY - scaleHeight is axisTopY (260 - 150 = 110), and axisX +
// barsWidth is axisRightX (100 + 500 = 600). Change them together.
constexpr int axisX = 100;
constexpr int axisY = 260;
constexpr int axisTopY = 110;
constexpr int axisRightX = 600;
constexpr int scaleHeight = 150;
constexpr int barsWidth = 500;
constexpr int barDepth = 10;

constexpr int titleY = 30;
constexpr int legendY = 400;
constexpr int chartTextColour = 2;
constexpr int white = 15;
constexpr int yellow = 14;

constexpr std::string_view pieLegend = "Legende: falsch=rot, richtig=grün"_cp;

// Bars 4 to 10: yellow, light cyan, light magenta, light green, light red,
// light blue, light grey.
constexpr std::array<int, 7> brightBarColours = {14, 11, 13, 10, 12, 9, 7};

int roundHalfAway(double value) { return static_cast<int>(std::lround(value)); }

// A negative count becomes 0 and one above ten becomes 10, which keeps the loops inside the values
// array.
int clampedCount(std::int16_t n) { return std::clamp<int>(n, 0, static_cast<int>(ChartValues{}.values.size())); }

// Title and legend of a chart: colour 2, triplex size 2, centred both ways.
void writeTitleAndLegend(std::string_view legend) {
  platform::setColor(chartTextColour);
  platform::setTextStyle(Font::triplex, TextDirection::horizontal, 2);
  platform::setTextJustify(HorizontalJustify::centre, VerticalJustify::centre);
  platform::outTextXY(platform::getMaxX() / 2, titleY, chartTitle);
  platform::outTextXY(platform::getMaxX() / 2, legendY, legend);
}

// The label of a slice: the value right-aligned in three characters and "%".
std::string percentLabel(std::int32_t value) { return ui::rightAligned(value, 3) + "%"; }

void drawPieSlices(int n, const ChartValues& chart) {
  int xAspect = 0, yAspect = 0;
  platform::getAspectRatio(xAspect, yAspect);
  int start = 0;
  for (int i = 1; i <= n; ++i) {
    // Percentages of counters that wrapped past 32767 are kept in range.
    const std::int32_t value = std::clamp<std::int32_t>(chart.values[static_cast<std::size_t>(i - 1)], 0, 100);
    platform::setFillStyle(platform::FillPattern::solid, barFillColour(i));
    // Whole degrees, counted on from the end of the previous slice: values 25 and 75 give 0 to 90
    // and 90 to 360.
    const int end = start + value * 360 / 100;
    if (value > 0 && value < 100) {
      platform::pieSlice(pieCentreX, pieCentreY, start, end, pieRadius);
    } else if (value == 100) {
      // A full pie has no cutting edges, so it is a circle filled up to its white outline. A value
      // of 0 draws no slice but still gets its label.
      platform::circle(pieCentreX, pieCentreY, pieRadius);
      platform::floodFill(pieCentreX, pieCentreY, white);
    }
    const int middle = start + (end - start) / 2;
    // Labels left of the centre end at their point and the others begin there, so the text runs
    // away from the pie.
    platform::setTextJustify(middle > 90 && middle < 270 ? HorizontalJustify::right : HorizontalJustify::left,
                             VerticalJustify::centre);
    platform::setTextStyle(Font::bitmap, TextDirection::horizontal, 1);
    const double radians = middle * std::numbers::pi / 180.0;
    const int x = roundHalfAway(std::cos(radians) * pieLabelRadius + pieCentreX);
    // Screen y grows downwards, hence the subtraction; the aspect ratio fits the label ring to the
    // shape of the drawn circle.
    const int y = roundHalfAway(pieCentreY - std::sin(radians) * pieLabelRadius * xAspect / yAspect);
    platform::setColor(barFillColour(i));
    platform::outTextXY(x, y, percentLabel(value));
    start = end;
    writeTitleAndLegend(pieLegend);
    // The label and the title changed the colour; the next outline must be white again, because
    // floodFill stops at white.
    platform::setColor(white);
  }
}

void drawBars(int n, const ChartValues& chart) {
  platform::line(axisX, axisY, axisX, axisTopY);
  platform::line(axisX, axisY, axisRightX, axisY);
  std::int64_t total = 0;
  for (int i = 0; i < n; ++i) total += chart.values[static_cast<std::size_t>(i)];
  for (int k = 0; k <= 1; ++k) {
    const int y = axisY - scaleHeight * k;
    platform::line(axisX - 5, y, axisX + 5, y);
    platform::moveTo(axisX - 10, y);
    platform::setTextStyle(Font::bitmap, TextDirection::horizontal, 1);
    platform::setTextJustify(HorizontalJustify::right, VerticalJustify::centre);
    platform::outText(std::to_string(k * total));
  }
  // The axes and both scale marks stay for an empty chart; the division by n below must not be
  // reached.
  if (n == 0) return;
  // Half the width of a bar, so that neighbours touch: n = 2 gives 125, centres 225 and 475, and
  // bars from 100 to 350 and 350 to 600.
  const int half = roundHalfAway(static_cast<double>(barsWidth) / n / 2);
  for (int i = 1; i <= n; ++i) {
    const int centre = axisX + (2 * i - 1) * half;
    platform::line(centre, axisY - 5, centre, axisY + 5);
    platform::setFillStyle(platform::FillPattern::solid, barFillColour(i));
    // A chart whose values sum to 0 (an error chart of a group answered
    // only right) has bars of height 0; counters that wrapped past 32767
    // never reach outside the scale.
    int height = 0;
    if (total > 0) {
      // A bar shows its share of the total, not of the largest value: 3 and 1 give 112.5 and 37.5,
      // rounded to 113 and 38.
      height = roundHalfAway(static_cast<double>(chart.values[static_cast<std::size_t>(i - 1)]) * scaleHeight /
                             static_cast<double>(total));
      height = std::clamp(height, 0, scaleHeight);
    }
    platform::bar3d(centre - half, axisY - height, centre + half, axisY, barDepth, true);
  }
}

}  // namespace

int barFillColour(int i) {
  const int formula = 6 - 2 * i;
  if (formula >= 0) return formula;
  // Bar 4 gives -2 and takes entry 0 (14), bar 10 takes entry 6 (7); the modulo keeps higher
  // numbers inside the table.
  return brightBarColours[static_cast<std::size_t>(i - 4) % brightBarColours.size()];
}

void drawPieChart(std::int16_t n, ChartValues values) {
  ui::flushKeyboard();
  ui::clearScreen();
  const platform::TextSettings saved = ui::beginGraphicsScreen();
  drawPieSlices(clampedCount(n), values);
  ui::endGraphicsScreen(saved);
}

void drawBarChart(std::int16_t n, ChartValues values) {
  ui::flushKeyboard();
  ui::clearScreen();
  const platform::TextSettings saved = ui::beginGraphicsScreen();
  drawBars(clampedCount(n), values);
  // Comes after the bars because it leaves colour 2 set, which the axes and outlines would
  // otherwise take on.
  writeTitleAndLegend(chartLegend);
  ui::endGraphicsScreen(saved);
}

void showNoDataScreen() {
  ui::flushKeyboard();
  ui::clearScreen();
  const platform::TextSettings saved = ui::beginGraphicsScreen();
  platform::setTextJustify(HorizontalJustify::left, VerticalJustify::centre);
  platform::setTextStyle(Font::triplex, TextDirection::horizontal, 4);
  platform::setColor(yellow);
  platform::outTextXY(0, 100, "    Sie haben noch gar nicht geübt,"_cp);
  platform::outTextXY(0, 200, "ergo sind auch KEINE DATEN vorhanden!");
  ui::endGraphicsScreen(saved);
}

}  // namespace stats
