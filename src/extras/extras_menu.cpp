#include "extras/extras_menu.h"

namespace extras {

// Not built yet: returns at once to the menu that called it.
void extrasMenu() {}

}  // namespace extras
