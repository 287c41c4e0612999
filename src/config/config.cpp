/*
 * Keeps the run's settings in one global and moves them between memory and config.dat. Loading
 * fills the entries in order and then passes the colour roles to the screen kit; saving turns the
 * same entries back into bytes, low byte first.
 */
#include "config/config.h"

#include "platform/files.h"
#include "platform/keyboard.h"
#include "ui/kit.h"

namespace config {

Config settings;

bool loadConfig() {
  platform::flushKeys();
  platform::WordFile file;
  // A failed open returns before any entry or colour is touched, so the settings stay as they
  // were.
  if (!file.tryOpenRead(configFileName)) return false;
  while (!file.eof()) {
    for (auto& entry : settings.entries) entry = file.read();
  }
  file.close();
  platform::flushKeys();
  applyColourRoles();
  return true;
}

void applyColourRoles() {
  ui::setColourRoles({.yellow = settings.entry(yellowRoleEntry),
                      .green = settings.entry(greenRoleEntry),
                      .red = settings.entry(redRoleEntry),
                      .white = settings.entry(whiteRoleEntry),
                      .blue = settings.entry(blueRoleEntry),
                      .background = settings.entry(backgroundRoleEntry),
                      .titleBackground = settings.entry(titleBackgroundRoleEntry)});
}

std::string configFileContent() {
  std::string bytes;
  for (const auto entry : settings.entries) {
    // Going through unsigned keeps the shift free of sign bits: -2 becomes 0xFFFE and is stored as
    // FE, then FF.
    const auto bits = static_cast<std::uint16_t>(entry);
    bytes += static_cast<char>(bits & 0xFF);
    bytes += static_cast<char>(bits >> 8);
  }
  return bytes;
}

void saveConfig() {
  platform::flushKeys();
  platform::replaceFileSafely(configFileName, configFileContent());
  platform::flushKeys();
}

std::string_view printerModelName(int model) {
  static constexpr std::string_view names[] = {
      "HP Deskjet 550 Color", "HP Deskjet 500 Color", "HP Laserjet 4L",   "NEC P6",     "Epson FX 80",
      "Epson SQ 870",         "Epson SQ 1170",        "Epson Stylus 800", "Star LC-10", "Standarddrucker(08/15-Druck)",
  };
  // Entry 3 comes from the file unchecked, so the range is tested before indexing.
  if (model < 1 || model > 10) return {};
  return names[model - 1];
}

}  // namespace config
