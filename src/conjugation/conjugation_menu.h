// The conjugation menu "Konjugations-Auswahl".
#pragma once

namespace conjugation {

void conjugationMenu();

}  // namespace conjugation
