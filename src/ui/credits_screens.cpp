/*
 * Shows the credits and the thanks on the shared rolling screen.
 */
#include "ui/credits_screens.h"

#include "ui/rolling_screen.h"

namespace ui {

void showCredits() { showRollingScreen(creditsTexts()); }
void showThanks() { showRollingScreen(thanksTexts()); }

}  // namespace ui
