// The stem-form quiz and the stem-form lookup of the conjugation menu.
#pragma once

namespace conjugation {

void runStemFormQuiz();
void showStemForms();

}  // namespace conjugation
