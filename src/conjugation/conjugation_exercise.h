// The exercise in which the pupil types the six person forms of the loaded
// verb record.
#pragma once

#include <array>
#include <string_view>

#include "platform/cp437.h"

namespace conjugation {

// The labels of the six persons, 19 characters each, in the order they are
// asked (also the labels of the own-verb entry).
inline constexpr std::array<std::string_view, 6> personLabels = {
    "1.Person Singular: ", "2.Person Singular: ", "3.Person Singular: ",
    "1.Person Plural:   ", "2.Person Plural:   ", "3.Person Plural:   ",
};

// Whether an answer is right for a stored form: equal after upperGerman on
// both sides, so only the case of a to z and ä, ö, ü is forgiven.
bool answerMatches(std::string_view answer, std::string_view storedForm);

// Clears the screen, shows the head of verbRecord and asks its six forms,
// three attempts each; returns after the sixth form, without a pause.
void runConjugationExercise();

}  // namespace conjugation
