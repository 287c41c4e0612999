// Hardware probes of the BIOS data area.
#pragma once

#include <cstdint>

namespace platform {

// One bit per diskette drive A to D whose motor runs; no motor runs here.
std::uint8_t diskMotorStatus();

// The console's break check (Ctrl+Break); off means it never interrupts.
void setBreakCheck(bool enabled);
bool breakCheckEnabled();

// Size in bytes of the running program's file, -1 when it cannot be found.
std::int64_t programFileSize();

}  // namespace platform
