#include "vocabulary/vocabulary_menu.h"

namespace vocabulary {

// Not built yet: returns at once to the menu that called it.
void vocabularyMenu() {}

}  // namespace vocabulary
