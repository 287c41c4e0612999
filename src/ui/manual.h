// The manual, latein.doc, page by page on the screen or on the printer.
#pragma once

namespace ui {

void manualMenu();
// The two actions of the menu; both do nothing when latein.doc is missing.
void showManual();
void printManual();

}  // namespace ui
