#include "config/config.h"

#include "platform/console.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/timing.h"
#include "ui/kit.h"

using namespace platform::literals;

namespace config {

Config settings;

namespace {

void reportMissingConfig() {
  platform::sound(200);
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
  platform::endProgram(0);
}

}  // namespace

void loadConfig() {
  ui::flushKeyboard();
  platform::WordFile file;
  if (!file.tryOpenRead(configFileName)) reportMissingConfig();
  while (!file.eof()) {
    for (auto& entry : settings.entries) entry = file.read();
  }
  file.close();
  ui::flushKeyboard();
}

void saveConfig() {
  ui::flushKeyboard();
  platform::WordFile file;
  file.create(configFileName);
  for (const auto entry : settings.entries) file.write(entry);
  file.close();
  ui::flushKeyboard();
}

std::string_view printerModelName(int model) {
  static constexpr std::string_view names[] = {
      "HP Deskjet 550 Color", "HP Deskjet 500 Color", "HP Laserjet 4L",   "NEC P6",     "Epson FX 80",
      "Epson SQ 870",         "Epson SQ 1170",        "Epson Stylus 800", "Star LC-10", "Standarddrucker(08/15-Druck)",
  };
  if (model < 1 || model > 10) return {};
  return names[model - 1];
}

}  // namespace config
