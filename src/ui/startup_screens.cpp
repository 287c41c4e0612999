#include "ui/startup_screens.h"

namespace ui {

// Not built yet: the start goes on to the main menu at once.
void showPresentation() {}
void showTitlePicture() {}

}  // namespace ui
