// The credits screens of the Extras menu: who made the program and whom it
// thanks.
#pragma once

namespace ui {

void showCredits();
void showThanks();

}  // namespace ui
