// The pronoun menu "Auswahl der Pronomen" with the menus of person,
// interrogative kind and demonstrative, and the five-case pronoun exercise.
#pragma once

#include <array>
#include <string_view>

namespace declension {

// A kind of pronoun, then (where it has them) the gender, then the exercise;
// returns on E.
void pronounMenu();

// Set ui::searchKey; none can be left without a choice.
void personMenu();
void interrogativeMenu();
// Sets ui::searchKey and runs chooseGender; false when left with E, without
// a choice.
bool demonstrativeMenu();

// Case labels of the pronoun exercise, 22 characters each, case index 0 to 4.
extern const std::array<std::string_view, 5> pronounCaseLabels;

// The five singular cases of the record of ui::searchKey, three attempts
// each; returns as soon as the ablative is finished.
void runPronounExercise();

}  // namespace declension
