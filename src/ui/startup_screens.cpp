#include "ui/startup_screens.h"

#include "platform/graphics.h"
#include "platform/title_picture.h"
#include "platform/video.h"
#include "ui/kit.h"
#include "ui/rolling_screen.h"

namespace ui {

void showPresentation() { showRollingScreen(presentationTexts()); }

void showTitlePicture() {
  platform::initGraph();
  platform::screenOff();
  platform::drawTitlePicture("titel.vga");
  platform::screenOn();
  flushKeyboard();
  platform::waitForKeyPress();
  flushKeyboard();
  platform::closeGraph();
}

}  // namespace ui
