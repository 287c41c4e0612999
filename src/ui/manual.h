// The manual on the screen or on the printer.
#pragma once

namespace ui {

void manualMenu();

}  // namespace ui
