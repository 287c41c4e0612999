/*
 * Frames a graphics screen: the text settings that beginGraphicsScreen returns go back into
 * endGraphicsScreen, which shows the finished picture and waits for a key.
 */
#include "ui/graphics_screen.h"

#include "platform/video.h"
#include "ui/kit.h"
#include "ui/prompts.h"

namespace ui {

platform::TextSettings beginGraphicsScreen() {
  platform::initGraph();
  platform::setGraphMode();
  platform::screenOff();
  return platform::getTextSettings();
}

void endGraphicsScreen(const platform::TextSettings& saved) {
  platform::setTextSettings(saved);
  platform::screenOn();
  waitForAnyKey();
  platform::closeGraph();
  flushKeyboard();
}

}  // namespace ui
