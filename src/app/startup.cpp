/*
 * Takes the program from a cleared text screen to the point where the main menu can be drawn. The
 * order matters: leftovers of broken stores go first, then the motor wait and the file check, and
 * only when all files are there are the configuration and the pictures it switches on reached. A
 * missing file leads to a message and exit code 1 instead.
 */
#include "app/startup.h"

#include <string>

#include "config/config.h"
#include "config/config_loader.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/probes.h"
#include "platform/program.h"
#include "platform/timing.h"
#include "screens/startup_screens.h"
#include "stats/practice_stats.h"
#include "ui/kit.h"

using namespace platform::literals;

namespace app {

namespace {

// Ticks in the BIOS day as the deadline is reduced (not the 1573040 of a
// whole day: kept as it always was).
constexpr std::int32_t tickDayWrap = 0x17FE80;
// The BIOS clock ticks about 18.2 times a second, so 91 ticks are 5 seconds.
constexpr std::int32_t motorWaitTicks = 91;

}  // namespace

// A sum above tickDayWrap (1572480) is reduced by it: 1572400 + 91 = 1572491 becomes 11, while a
// sum of exactly 1572480 stays as it is.
std::int32_t diskMotorDeadline(std::uint32_t ticksNow) {
  std::int32_t deadline = static_cast<std::int32_t>(ticksNow) + motorWaitTicks;
  if (deadline > tickDayWrap) deadline -= tickDayWrap;
  return deadline;
}

void waitForDiskMotor() {
  // Any of the low four bits counts as a running motor; the upper bits are ignored.
  auto motorRuns = [] { return (platform::diskMotorStatus() & 0x0F) != 0; };
  if (!motorRuns()) return;
  platform::writeLine("Loading...");
  const std::int32_t deadline = diskMotorDeadline(platform::tickCount());
  for (;;) {
    if (!motorRuns()) return;
    if (static_cast<std::int32_t>(platform::tickCount()) >= deadline) return;
    platform::delayMs(10);
  }
}

bool checkDataFiles() {
  bool allFilesPresent = true;
  ui::hideCursor();
  platform::setTextBackground(0);
  platform::clearScreen();
  platform::setTextColor(14);
  platform::writeLine("Linguatrix Datencheck");
  platform::writeLine("---------------------");
  for (const std::string_view name : dataFiles) {
    platform::setTextColor(3);
    std::string field(name);
    // Pads the name to 14 columns so that the marks stand below each other; the longest names have
    // 12 characters, which leaves two blanks.
    field.resize(14, ' ');
    platform::write(field);
    if (platform::fileExists(name)) {
      platform::setTextColor(10);
      platform::writeLine("\x02");
    } else {
      platform::setTextColor(12);
      platform::writeLine("X");
      // The loop goes on after a missing file, so that the list names all of them in one run.
      allFilesPresent = false;
    }
  }
  ui::flushKeyboard();
  return allFilesPresent;
}

void showMissingFiles() {
  platform::writeLine();
  platform::sound(200);
  platform::delayMs(200);
  platform::noSound();
  platform::setTextColor(14);
  platform::write("Die mit ");
  platform::setTextColor(12);
  platform::write("X");
  platform::setTextColor(14);
  platform::writeLine(" gekennzeichnete(n) Datei(en) konnte(n) nicht gefunden werden !");
  platform::writeLine("Stellen Sie sicher,daß die Dateien im vom Programm gesuchten Verzeichnis"_cp);
  platform::writeLine("auffindbar sind.(Ggf. neu installieren.)");
  ui::flushKeyboard();
  // Both notes must be made before commonEnding, which does not return.
  platform::holdScreenAtEnd();
  platform::noteMissingDataFiles();
}

void commonEnding(int exitCode) {
  ui::showUnderlineCursor();
  ui::flushKeyboard();
  platform::endProgram(exitCode);
}

void startUp() {
  platform::setTextColor(15);
  platform::setTextBackground(0);
  platform::clearScreen();
  // What a store killed in its middle left behind goes, whichever file it
  // was for; a running copy's stays.
  platform::removeStaleTemporaryFiles();
  waitForDiskMotor();
  if (!checkDataFiles()) {
    showMissingFiles();
    // A start that failed is no success for the shell or a launcher.
    commonEnding(1);
  }
  platform::setBreakCheck(false);
  ui::hideCursor();
  platform::initGraph();
  platform::closeGraph();
  stats::resetPracticeStats();
  // Must come before the two checks below, which read the loaded settings.
  config::loadConfigOrEnd();
  if (config::settings.presentationAtStart() == 1) screens::showPresentation();
  if (config::settings.titlePictureAtStart() == 1) screens::showTitlePicture();
  ui::flushKeyboard();
  ui::clearScreen();
}

}  // namespace app
