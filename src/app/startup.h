// The start of the program: screen, diskette motor, data-file check,
// configuration and the start-up screens.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace app {

// The files that must be present, in the order of the check.
inline constexpr std::array<std::string_view, 11> dataFiles = {
    "nomen.lat",   "latein.hlp",   "verben.lat",   "lernen.lat", "config.dat", "titel.vga",
    "schimpf.lat", "sprichwo.rte", "stammfor.men", "verba.vok",  "latein.doc",
};

// Waits up to about five seconds while a diskette motor still runs.
void waitForDiskMotor();
// The tick count at which that wait gives up, reduced shortly before midnight.
std::int32_t diskMotorDeadline(std::uint32_t ticksNow);
// Lists every data file with a smiling face or an X; true when all are there.
bool checkDataFiles();
// The message below the list when a file is missing.
void showMissingFiles();

// Everything before the main menu. Ends the program when a file is missing.
void startUp();

// The underline cursor and the exit code, common to every orderly end: 0
// after the farewell, 1 when the start failed for a missing file.
[[noreturn]] void commonEnding(int exitCode);

}  // namespace app
