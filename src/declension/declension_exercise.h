// The ten-form exercise: the pupil types every case form of the record of
// ui::searchKey, three attempts each.
#pragma once

#include <array>
#include <string_view>

namespace declension {

// Form labels of the exercise, 22 characters each, form index 0 to 9.
extern const std::array<std::string_view, 10> declensionLabels;

// Clears the screen, loads the record and asks its ten forms; returns as soon
// as the tenth form is finished. The caller sets ui::searchKey first.
void runDeclensionExercise();

}  // namespace declension
