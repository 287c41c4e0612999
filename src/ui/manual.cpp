#include "ui/manual.h"

namespace ui {

// Not built yet: returns at once to the menu that called it.
void manualMenu() {}

}  // namespace ui
