#include "conjugation/conjugation_menu.h"

namespace conjugation {

// Not built yet: returns at once to the menu that called it.
void conjugationMenu() {}

}  // namespace conjugation
