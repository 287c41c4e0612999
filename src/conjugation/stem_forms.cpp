#include "conjugation/stem_forms.h"

namespace conjugation {

// Not built yet: both return at once to the conjugation menu.
void runStemFormQuiz() {}
void showStemForms() {}

}  // namespace conjugation
