// The graphics screens of the start: the presentation and the title picture.
#pragma once

namespace ui {

// The rolling presentation text; returns after a key and the roll-out.
void showPresentation();
// titel.vga until a key is pressed (the key is discarded).
void showTitlePicture();

}  // namespace ui
