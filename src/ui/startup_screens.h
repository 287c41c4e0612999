// The screens of the start: the message of a missing config.dat, and the
// graphics screens, the presentation and the title picture.
#pragma once

namespace ui {

// Reads config.dat; when it cannot be opened, ends the program with the
// message that it was not found.
void loadConfigOrEnd();

// The rolling presentation text; returns after a key and the roll-out.
void showPresentation();
// titel.vga until a key is pressed (the key is discarded).
void showTitlePicture();

}  // namespace ui
