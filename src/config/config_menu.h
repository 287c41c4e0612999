// The configuration menu with the data report.
#pragma once

namespace config {

void configMenu();

}  // namespace config
