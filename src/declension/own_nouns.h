// Own nouns: the entry of a new record at the end of nomen.lat, and the
// choice of a noun by its typed nominative singular.
#pragma once

#include <array>
#include <string_view>

namespace declension {

// Labels of the entry screen, 22 characters each, form index 0 to 9.
extern const std::array<std::string_view, 10> ownNounLabels;

// Asks the ten forms until the pupil confirms them with J, then appends them
// as a new record to nomen.lat. nomen.lat is replaced only by a complete,
// flushed copy; a failure ends the program with the run-time error report and
// leaves nomen.lat as it was.
void addOwnNoun();

// Asks for the nominative singular of the noun to practise, takes it as the
// key unchanged and runs the exercise on it.
void chooseOwnNoun();

}  // namespace declension
