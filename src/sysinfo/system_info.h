// The two screens of system information.
#pragma once

namespace sysinfo {

void systemInfoScreens();

}  // namespace sysinfo
