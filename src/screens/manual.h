// The manual, latein.doc, page by page on the screen or on the printer.
#pragma once

namespace screens {

void manualMenu();
// The two actions of the menu; both do nothing when latein.doc is missing.
void showManual();
void printManual();

}  // namespace screens
