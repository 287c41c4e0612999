// The two converters of the Extras menu: decimal numbers to Roman numerals
// and Roman numerals to decimal numbers, each pass ended by "Nochmal (J/N) ?".
#pragma once

#include <string_view>

namespace extras {

// Both return to the Extras menu when the pupil answers N.
void decimalToRomanScreen();
void romanToDecimalScreen();

// Whether a typed line holds a whole number in the 16-bit signed range
// (blanks around it allowed, an optional sign); the number when it does.
bool readWholeNumber(std::string_view line, int& number);

}  // namespace extras
