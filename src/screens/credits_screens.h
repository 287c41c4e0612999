// The credits screens of the Extras menu: who made the program and whom it
// thanks.
#pragma once

#include <span>

#include "ui/rolling_screen.h"

namespace screens {

void showCredits();
void showThanks();

// The texts of the two screens, in the order they are drawn.
std::span<const ui::GraphicsText> creditsTexts();
std::span<const ui::GraphicsText> thanksTexts();

}  // namespace screens
