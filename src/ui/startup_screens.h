// The graphics screens of the start: the presentation and the title picture.
#pragma once

namespace ui {

void showPresentation();
void showTitlePicture();

}  // namespace ui
