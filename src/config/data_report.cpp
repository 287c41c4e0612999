/*
 * Tests the program's data files and shows what they hold. A first screen advances a progress bar
 * through twelve steps, six of which count the lines of a text file. The counts are then divided
 * by the lines per record, the file sizes are fetched, and a second screen lists the results until
 * a key is pressed. The drawing relies on fixed rows and columns shared between the frame and the
 * progress display.
 */
#include <array>
#include <string>

#include "config/config_menu.h"
#include "formats/dictionary_layout.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/probes.h"
#include "platform/program.h"
#include "ui/kit.h"

using namespace platform::literals;

namespace config {

namespace {

constexpr int steps = 12;
constexpr int barWidth = 60;

// The lines of a text file, counted as reading it line by line does: an
// empty file still counts one.
std::int32_t countLines(std::string_view name) {
  platform::TextFile file;
  file.openRead(name);
  std::int32_t lines = 0;
  do {
    file.readLine();
    ++lines;
  } while (!file.eof());
  file.close();
  return lines;
}

std::int64_t sizeOf(std::string_view name) {
  const std::int64_t size = platform::fileSize(name);
  // A negative size means that the file could not be measured; it is reported as a run-time error,
  // not shown as a number.
  if (size < 0) platform::runtimeError(static_cast<int>(platform::FileError::fileNotFound), name);
  return size;
}

void drawProgressFrame() {
  platform::setTextColor(4);
  platform::writeLine();
  // Seven blanks and the border put the first bar cell in column 9, where showProgress starts to
  // fill it. Changing this indent means changing that column too.
  std::string middle = "       \xB3";
  for (int cell = 1; cell <= barWidth; ++cell) {
    // Dark marks at 0, 25, 50, 75 and 100 percent.
    const bool mark = cell == 1 || cell == 15 || cell == 30 || cell == 45 || cell == 60;
    middle += mark ? '\xB2' : '\xB0';
  }
  middle += '\xB3';
  platform::writeLine("       \xDA" + std::string(barWidth, '\xC4') + "\xBF");
  platform::writeLine(middle);
  platform::writeLine("       \xC0" + std::string(barWidth, '\xC4') + "\xD9");
  // The message, an empty line and the top border take rows 1 to 3, so the bar stands on row 4,
  // with its two end labels beside it.
  platform::gotoXY(4, 4);
  platform::setTextColor(12);
  platform::write("0 %");
  platform::gotoXY(71, 4);
  platform::setTextColor(10);
  platform::write("100 %");
  // showProgress sets no colour itself, so its texts and bar take the one left here.
  platform::setTextColor(14);
}

// The running program stands for latein.exe.
std::int64_t programSize() {
  const std::int64_t size = platform::programFileSize();
  if (size < 0) platform::runtimeError(static_cast<int>(platform::FileError::fileNotFound), "latein");
  return size;
}

struct ReportLine {
  std::string_view label;  // 40 characters
  std::int64_t value;
  std::string_view unit;
};

}  // namespace

void showProgress(int step) {
  // Multiplying first keeps the integer division from giving 0 for every step below 12. Step 5
  // gives 500 / 12 = 41 percent, and from that 60 * 41 / 100 = 24 cells.
  const int percent = step * 100 / steps;
  platform::gotoXY(1, 7);
  platform::writeLine("Datei:       " + ui::rightAligned(step, 2) + " von " + ui::rightAligned(steps, 2));
  platform::writeLine();
  platform::writeLine("Fortschritt: " + ui::rightAligned(percent, 3) + " %");
  // The cap keeps the bar inside its frame even for a step above 12.
  const int bar = std::min(barWidth, barWidth * percent / 100);
  platform::gotoXY(9, 4);
  // The bar is written again from its first cell at each step; as it only grows during a report,
  // nothing needs erasing.
  platform::write(std::string(static_cast<std::size_t>(bar), '\xDB'));
}

void dataReport() {
  ui::clearScreen();
  platform::setTextColor(10);
  platform::writeLine("Einen Moment, der Datenbestand wird getestet ...");
  drawProgressFrame();

  // The files counted at steps 1, 3, 5, 7, 9 and 10.
  constexpr std::array<std::string_view, 6> counted = {"verba.vok",    "sprichwo.rte", "schimpf.lat",
                                                       "stammfor.men", "nomen.lat",    "verben.lat"};
  std::array<std::int32_t, 6> lines{};
  for (int step = 1; step <= steps; ++step) {
    // Steps 2, 4, 6, 8, 11 and 12 count nothing and only move the progress on. The index into
    // lines must match the one used in the report table below.
    switch (step) {
      case 1: lines[0] = countLines(counted[0]); break;
      case 3: lines[1] = countLines(counted[1]); break;
      case 5: lines[2] = countLines(counted[2]); break;
      case 7: lines[3] = countLines(counted[3]); break;
      case 9: lines[4] = countLines(counted[4]); break;
      case 10: lines[5] = countLines(counted[5]); break;
      default: break;
    }
    showProgress(step);
  }

  constexpr auto dictionaryEntryLines = static_cast<std::int32_t>(formats::linesPerEntry);
  // Integer division leaves out an unfinished record at the end: 14 lines of sprichwo.rte give 14
  // / 5 = 2 groups. The sizes are fetched while this table is built, so a file that cannot be
  // measured is noticed before the progress screen is cleared.
  const ReportLine report[] = {
      {"In der Datei verba.vok befinden sich:   ", lines[0] / dictionaryEntryLines, " Vokabelgruppen"},
      {"In der Datei sprichwo.rte befinden sich:", lines[1] / 5, " Sprichwortgruppen"},
      {"In der Datei schimpf.lat befinden sich: ", lines[2] / 3, " Schimpfwortgruppen"},
      {"In der Datei stammfor.men befinden sich:", lines[3] / 6, " Stammformen mit Daten"},
      {"In der Datei nomen.lat befinden sich:   ", lines[4] / 11, " Nomen mit Daten"},
      {"In der Datei verben.lat befinden sich:  ", lines[5] / 10, " Verben mit Daten"},
      {"Die Konfig-Datei hat eine Größe von:    "_cp, sizeOf("config.dat"), " Bytes"},
      {"Die EXE-Datei hat eine Größe von:       "_cp, programSize(), " Bytes"},
      {"Die Help-Datei hat eine Größe von:      "_cp, sizeOf("latein.hlp"), " Bytes"},
      {"Die Lerndaten-Datei hat eine Größe von: "_cp, sizeOf("lernen.lat"), " Bytes"},
      {"Das Titelbild hat eine Größe von:       "_cp, sizeOf("titel.vga"), " Bytes"},
      {"Die Anleitung hat eine Größe von:       "_cp, sizeOf("latein.doc"), " Bytes"},
  };

  ui::clearScreen();
  ui::useYellowText();
  ui::useTitleBackground();
  platform::writeLine("Datenbericht:");
  platform::writeLine();
  for (std::size_t i = 0; i < std::size(report); ++i) {
    ui::useWhiteText();
    ui::useGreenBackground();
    platform::write(report[i].label);
    ui::useYellowText();
    ui::useBlackBackground();
    platform::write("    " + std::to_string(report[i].value) + std::string(report[i].unit));
    // The last line stands on row 25, where a line end would scroll.
    if (i + 1 < std::size(report)) {
      // Two line ends put entry i on row 3 + 2 * i, so the twelve entries fill rows 3 to 25.
      // Another entry would not fit.
      platform::writeLine();
      platform::writeLine();
    }
  }
  // Keys typed during the counting are dropped, so that they do not close the report at once.
  ui::flushKeyboard();
  ui::readKey();
  ui::clearScreen();
}

}  // namespace config
