// The frame of the graphics screens that are drawn at once and then wait for
// a key (charts and form tables): graphics on, drawn while the display is
// dark, shown complete, a key, back to text mode.
#pragma once

#include "platform/graphics.h"

namespace ui {

// Enters the graphics mode (and sets it again, which clears it), switches the
// display off and returns the text settings to restore before it comes on.
platform::TextSettings beginGraphicsScreen();

// Restores the text settings, switches the display on, waits for a key
// (typed-ahead keys discarded first), returns to text mode and discards the
// key.
void endGraphicsScreen(const platform::TextSettings& saved);

}  // namespace ui
