#include "sysinfo/system_info.h"

namespace sysinfo {

// Not built yet: returns at once to the menu that called it.
void systemInfoScreens() {}

}  // namespace sysinfo
