/*
 * Loads the configuration or ends the program with a message, and shows the two graphics screens
 * of the start, each until a key is pressed. The presentation goes through the rolling screen,
 * while the title picture does its own switching to graphics and back.
 */
#include "ui/startup_screens.h"

#include "config/config.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/program.h"
#include "platform/timing.h"
#include "platform/title_picture.h"
#include "platform/video.h"
#include "ui/kit.h"
#include "ui/prompts.h"
#include "ui/rolling_screen.h"

using namespace platform::literals;

namespace ui {

void loadConfigOrEnd() {
  flushKeyboard();
  if (config::loadConfig()) return;
  platform::sound(200);
  platform::delayMs(200);
  platform::noSound();
  // Fixed colours are used because the roles are all 0 until a configuration has been loaded,
  // which would give black text on black.
  platform::setTextBackground(0);
  platform::clearScreen();
  platform::setTextColor(15);
  platform::writeLine("Die Konfigurationsdatei wurde nicht gefunden."_cp);
  platform::writeLine("Falls sie unwiederbringlich gelöscht wurde,neu installieren!"_cp);
  platform::writeLine();
  showUnderlineCursor();
  flushKeyboard();
  platform::holdScreenAtEnd();
  platform::noteMissingDataFiles();
  platform::endProgram(1);
}

// The presentation is a picture of lettering rather than text to read.
void showPresentation() { showRollingScreen(presentationTexts(), platform::ScreenContent::picture); }

void showTitlePicture() {
  platform::initGraph();
  platform::setScreenContent(platform::ScreenContent::picture);
  // The display is off while the picture is drawn, so it appears complete.
  platform::screenOff();
  platform::drawTitlePicture("titel.vga");
  platform::screenOn();
  waitForAnyKey();
  flushKeyboard();
  platform::closeGraph();
}

}  // namespace ui
