// The quiz "Vokabeln abhören": random entries of the current dictionary,
// three attempts each, until the pupil types dada.
#pragma once

namespace vocabulary {

void runVocabularyQuiz();

}  // namespace vocabulary
