#include "platform/probes.h"

#include <sys/stat.h>

#include "internal/machine.h"

namespace platform {

std::uint8_t diskMotorStatus() { return 0; }

// Ctrl+C and Ctrl+Break never reach the program as signals: the terminal
// frontend reads them as keys. The flag is kept for the system information.
void setBreakCheck(bool enabled) { machine().breakCheck = enabled; }
bool breakCheckEnabled() { return machine().breakCheck; }

std::int64_t programFileSize() {
  struct stat info {};
  if (::stat("/proc/self/exe", &info) != 0) return -1;
  return static_cast<std::int64_t>(info.st_size);
}

}  // namespace platform
