// Config: the twenty 16-bit entries of config.dat, the program's only
// persistent settings.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace config {

inline constexpr std::string_view configFileName = "config.dat";
inline constexpr int entryCount = 20;

struct Config {
  std::array<std::int16_t, entryCount> entries{};  // entry n at index n - 1

  std::int16_t& entry(int number) { return entries[static_cast<std::size_t>(number - 1)]; }
  std::int16_t entry(int number) const { return entries[static_cast<std::size_t>(number - 1)]; }

  std::int16_t presentationAtStart() const { return entry(1); }
  std::int16_t titlePictureAtStart() const { return entry(2); }
  std::int16_t printerModel() const { return entry(3); }
};

// Entries of the colour roles.
inline constexpr int yellowRoleEntry = 6;
inline constexpr int greenRoleEntry = 7;
inline constexpr int redRoleEntry = 8;
inline constexpr int whiteRoleEntry = 9;
inline constexpr int blueRoleEntry = 10;
inline constexpr int backgroundRoleEntry = 11;
inline constexpr int titleBackgroundRoleEntry = 12;

// The settings of this run; all zero until loadConfig.
extern Config settings;

// Reads config.dat and gives the screen kit its colours; false when it
// cannot be opened (the caller tells the pupil). A read error ends the
// program with the run-time error report.
[[nodiscard]] bool loadConfig();
// Gives the screen kit the colours of the roles in the settings: after a
// load and after every change of a role.
void applyColourRoles();
// The forty bytes of config.dat for the settings.
std::string configFileContent();
// Writes config.dat whole; a failure ends the program with the run-time
// error report (the configuration menu asks instead).
void saveConfig();

// The printer model's name for entry 3 (1 to 10), empty for other values.
std::string_view printerModelName(int model);

}  // namespace config
