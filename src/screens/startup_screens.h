// The graphics screens of the start: the presentation and the title
// picture.
#pragma once

#include <span>

#include "ui/rolling_screen.h"

namespace screens {

// The rolling presentation text; returns after a key and the roll-out.
void showPresentation();
// titel.vga until a key is pressed (the key is discarded).
void showTitlePicture();

// The texts of the presentation, in the order they are drawn.
std::span<const ui::GraphicsText> presentationTexts();

}  // namespace screens
