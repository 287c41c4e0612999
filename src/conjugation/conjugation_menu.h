// The conjugation menu "Konjugations-Auswahl", entered from main-menu item 2.
#pragma once

namespace conjugation {

// Returns to the main menu on E.
void conjugationMenu();

}  // namespace conjugation
