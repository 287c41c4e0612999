/*
 * Shows the two graphics screens of the start: the presentation hands a fixed table of texts to
 * the rolling screen, while the title picture enters graphics mode, draws, waits for a key and
 * leaves graphics mode itself.
 */
#include "screens/startup_screens.h"

#include <array>

#include "platform/graphics.h"
#include "platform/title_picture.h"
#include "platform/video.h"
#include "ui/kit.h"
#include "ui/prompts.h"
#include "ui/rolling_screen.h"

namespace screens {

namespace {

using platform::Font;
using ui::GraphicsText;
using namespace ui::placement;

constexpr int maxX = 639;

// Integer division puts the first two lines at x 319 and the third at 243.
constexpr std::array presentation = {
    GraphicsText{"Orbis-Software-Development", 14, Font::gothic, 5, horizontal, centred, middle, maxX / 2, 300},
    GraphicsText{"praesentiert", 4, Font::triplex, 4, horizontal, centred, middle, maxX / 2, 345},
    GraphicsText{"den Linguatrix 1.0", 3, Font::sansSerif, 8, horizontal, centred, middle, maxX / 3 + 30, 405},
};

}  // namespace

// The presentation is a picture of lettering rather than text to read.
void showPresentation() { ui::showRollingScreen(presentation, platform::ScreenContent::picture); }

std::span<const GraphicsText> presentationTexts() { return presentation; }

void showTitlePicture() {
  platform::initGraph();
  platform::setScreenContent(platform::ScreenContent::picture);
  // With the refresh off the rows are not seen arriving; screenOn presents the finished picture.
  platform::screenOff();
  platform::drawTitlePicture("titel.vga");
  platform::screenOn();
  ui::waitForAnyKey();
  ui::flushKeyboard();
  platform::closeGraph();
}

}  // namespace screens
