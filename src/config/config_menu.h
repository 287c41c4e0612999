// The configuration menu: start-up screens, printer model, the colour menu
// and the data report. The settings are saved when the menu is left.
#pragma once

#include <cstdint>
#include <string_view>

namespace config {

void configMenu();
void colourMenu();
void dataReport();

// Writes the name of a colour (nothing for black and for values without a
// name) and a line end.
void writeColourName(int colour);
// The name of colour 1 to 15 with its leading blank, empty otherwise.
std::string_view colourName(int colour);

// One cycle step of a setting: from the top of its range back to the bottom,
// otherwise one up (a value above the top keeps rising).
std::int16_t cycleStep(std::int16_t value, std::int16_t bottom, std::int16_t top);

// The progress texts and bar of the data report after step 1 to 12.
void showProgress(int step);

}  // namespace config
