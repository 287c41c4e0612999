#include "platform/probes.h"

namespace platform {

namespace {
bool breakCheck = true;
}

std::uint8_t diskMotorStatus() { return 0; }

// Ctrl+C and Ctrl+Break never reach the program as signals: the terminal
// frontend reads them as keys. The flag is kept for the system information.
void setBreakCheck(bool enabled) { breakCheck = enabled; }
bool breakCheckEnabled() { return breakCheck; }

}  // namespace platform
