/*
 * Turns a failed load of the settings into a short tone, a message on a cleared screen and the end
 * of the program with code 1; after a successful load it simply returns.
 */
#include "config/config_loader.h"

#include "config/config.h"
#include "platform/console.h"
#include "platform/program.h"
#include "platform/timing.h"
#include "ui/kit.h"

using namespace platform::literals;

namespace config {

void loadConfigOrEnd() {
  ui::flushKeyboard();
  if (loadConfig()) return;
  platform::sound(200);
  // The tone lasts until noSound, so this delay sets its length.
  platform::delayMs(200);
  platform::noSound();
  platform::setTextBackground(0);
  platform::clearScreen();
  platform::setTextColor(15);
  platform::writeLine("Die Konfigurationsdatei wurde nicht gefunden."_cp);
  platform::writeLine("Falls sie unwiederbringlich gelöscht wurde,neu installieren!"_cp);
  platform::writeLine();
  ui::showUnderlineCursor();
  ui::flushKeyboard();
  platform::holdScreenAtEnd();
  platform::noteMissingDataFiles();
  platform::endProgram(1);
}

}  // namespace config
