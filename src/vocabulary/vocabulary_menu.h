// The vocabulary menu "Vokabeln-Auswahl".
#pragma once

namespace vocabulary {

void vocabularyMenu();

}  // namespace vocabulary
