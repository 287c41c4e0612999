#include "config/config_menu.h"

namespace config {

// Not built yet: returns at once to the menu that called it.
void configMenu() {}

}  // namespace config
