/*
 * Runs the statistics menu in a loop: it takes a key, shows one pie or bar chart built from the
 * counters in practiceStats, and returns to the menu until the exit item is chosen. Each chart
 * item first asks whether its group has been practised and shows the no-data screen if not. Title
 * and legend reach the drawing code through the shared variables chartTitle and chartLegend, so
 * they must be set before the draw call. The counters are only read here.
 */
#include "stats/statistics_menu.h"

#include <string_view>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "stats/charts.h"
#include "stats/practice_stats.h"
#include "ui/kit.h"
#include "ui/menu_page.h"

using namespace platform::literals;

namespace stats {

namespace {

// Item texts and the exit item, 54 characters each.
constexpr ui::MenuItem statisticsItems[] = {
    {'1', 3, " Richtig und falsch beim VOKABELLERNEN  (Prozentual)  "},
    {'2', 5, " Richtig und falsch beim VOKABELLERNEN  (Absolut)     "},
    {'3', 7, " Richtig und falsch beim DEKLINIEREN    (Prozentual)  "},
    {'4', 9, " Richtig und falsch beim DEKLINIEREN    (Absolut)     "},
    {'5', 11, " Fehler in den Zeiten beim DEKLINIEREN  (Absolut)     "},
    {'6', 13, " Fehler in den Fällen beim DEKLINIEREN  (Absolut)     "_cp},
    {'7', 15, " Richtig und falsch beim KONJUGIEREN    (Prozentual)  "},
    {'8', 17, " Richtig und falsch beim KONJUGIEREN    (Absolut)     "},
    {'9', 19, " Fehler in den Zeiten beim KONJUGIEREN  (Absolut)     "},
    {'0', 21, " Fehler in den Fällen beim KONJUGIEREN  (Absolut)     "_cp},
    {'e', 23, " Statistik beenden                                    "},
};

// Texts with umlauts carry the _cp suffix from platform/cp437.h; those without umlauts do without
// it.
constexpr std::string_view vocabularyTitle = "Statistik für Vokabellernen"_cp;
constexpr std::string_view declensionTitle = "Statistik für Deklinieren"_cp;
constexpr std::string_view conjugationTitle = "Statistik für Konjugieren"_cp;
constexpr std::string_view vocabularyLegend = "Legende: falsch=rot, richtig=grün"_cp;
constexpr std::string_view rightWrongLegend = "Legende: falsch: rot, richtig: grün"_cp;
constexpr std::string_view numberLegend = "Legende: Fehler im Singular: rot, Fehler im Plural: grün"_cp;
constexpr std::string_view formLegend = "Legende: Fehler im Nom.Sg.: 1.Spalte usw.";
constexpr std::string_view personLegend = "Legende: Fehler in der 1.Pers.Sg.: 1.Spalte usw.";

// Wrong and right in percent: wrong * 100 div total, truncated, and the rest
// to 100. A total that counters wrapped past 32767 brought to 0 or below
// counts as all wrong rather than dividing by it.
ChartValues percentages(std::int16_t wrong, std::int16_t right) {
  // Sum and product are taken in 32 bits: 400 wrong attempts times 100 is 40000, more than a
  // 16-bit counter holds.
  const std::int32_t total = std::int32_t{wrong} + right;
  const std::int32_t wrongPercent = total > 0 ? std::int32_t{wrong} * 100 / total : 100;
  // 1 wrong and 2 right give 100 / 3 = 33 and 67. Taking the second share from 100 keeps the sum
  // at 100 whatever the rounding.
  return ChartValues{{wrongPercent, 100 - wrongPercent}};
}

// N comes from the array type, 10 for the noun forms and 6 for the persons; chart.values must have
// at least that many places.
template <std::size_t N>
ChartValues widened(const std::array<std::int16_t, N>& counters) {
  ChartValues chart;
  for (std::size_t i = 0; i < N; ++i) chart.values[i] = counters[i];
  return chart;
}

void pieItem(bool practised, std::string_view title, std::int16_t wrong, std::int16_t right) {
  if (!practised) {
    ui::clearScreen();
    showNoDataScreen();
    return;
  }
  // A pie item sets the title alone; chartLegend keeps what the last bar item stored.
  chartTitle = title;
  drawPieChart(2, percentages(wrong, right));
}

// n is the number of columns and must agree with how many of the values are filled in.
void barItem(bool practised, std::string_view title, std::string_view legend, std::int16_t n, ChartValues values) {
  if (!practised) {
    ui::clearScreen();
    showNoDataScreen();
    return;
  }
  chartTitle = title;
  chartLegend = legend;
  drawBarChart(n, values);
}

// The keys must match those in statisticsItems: 1 and 2 chart the vocabulary, 3 to 6 the
// declensions, 7 to 9 and 0 the conjugations.
void runChartItem(ui::KeyCode key) {
  const PracticeStats& s = practiceStats;
  ui::clearScreen();
  switch (key) {
    case '1': pieItem(vocabularyPractised(), vocabularyTitle, s.vocabWrong, s.vocabRight); break;
    case '2':
      // The values stand in the order of the legend, wrong before right.
      barItem(vocabularyPractised(), vocabularyTitle, vocabularyLegend, 2, ChartValues{{s.vocabWrong, s.vocabRight}});
      break;
    case '3': pieItem(declensionPractised(), declensionTitle, s.declWrong, s.declRight); break;
    case '4':
      barItem(declensionPractised(), declensionTitle, rightWrongLegend, 2, ChartValues{{s.declWrong, s.declRight}});
      break;
    case '5':
      barItem(declensionPractised(), declensionTitle, numberLegend, 2,
              ChartValues{{s.declWrongSingular, s.declWrongPlural}});
      break;
    // Slot 0 has to be the nominative singular, which the legend calls the first column.
    case '6': barItem(declensionPractised(), declensionTitle, formLegend, 10, widened(s.declWrongByForm)); break;
    case '7': pieItem(conjugationPractised(), conjugationTitle, s.conjWrong, s.conjRight); break;
    case '8':
      barItem(conjugationPractised(), conjugationTitle, rightWrongLegend, 2, ChartValues{{s.conjWrong, s.conjRight}});
      break;
    case '9':
      barItem(conjugationPractised(), conjugationTitle, numberLegend, 2,
              ChartValues{{s.conjWrongSingular, s.conjWrongPlural}});
      break;
    case '0': barItem(conjugationPractised(), conjugationTitle, personLegend, 6, widened(s.conjWrongByPerson)); break;
    default: break;
  }
  // Reached from every case, also after the no-data screen or a key without a chart.
  platform::closeGraph();
}

}  // namespace

void statisticsMenu() {
  const ui::MenuPage page{.title = "STATISTIK-AUSWAHL",
                          .titleColumn = 32,
                          .itemColumn = 11,
                          .items = statisticsItems,
                          .promptColumn = 27,
                          .promptRow = 25,
                          .helpTopic = "statwahl.hlp"};
  ui::clearScreen();
  for (;;) {
    const ui::KeyCode key = ui::chooseMenuItem(page);
    // Drops keys typed ahead, so that they do not reach the chart or the next pass of the menu.
    ui::flushKeyboard();
    // The item is listed as 'e' but tested as 'E', so the loop relies on chooseMenuItem returning
    // letters in upper case.
    if (key == 'E') return;
    runChartItem(key);
  }
}

}  // namespace stats
