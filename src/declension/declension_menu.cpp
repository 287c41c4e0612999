#include "declension/declension_menu.h"

namespace declension {

// Not built yet: returns at once to the menu that called it.
void declensionMenu() {}

}  // namespace declension
