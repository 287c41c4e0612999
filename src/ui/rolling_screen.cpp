#include "ui/rolling_screen.h"

#include <array>

#include "platform/timing.h"
#include "platform/video.h"
#include "ui/kit.h"
#include "ui/prompts.h"

using namespace platform::literals;

namespace ui {

namespace {

using platform::Font;
using platform::HorizontalJustify;
using platform::TextDirection;
using platform::VerticalJustify;

constexpr int maxX = 639;
constexpr auto horizontal = TextDirection::horizontal;
constexpr auto vertical = TextDirection::vertical;
constexpr auto left = HorizontalJustify::left;
constexpr auto centred = HorizontalJustify::centre;
constexpr auto middle = VerticalJustify::centre;
constexpr int designSize = platform::userCharSize;

constexpr std::array presentation = {
    GraphicsText{"Orbis-Software-Development", 14, Font::gothic, 5, horizontal, centred, middle, maxX / 2, 300},
    GraphicsText{"praesentiert", 4, Font::triplex, 4, horizontal, centred, middle, maxX / 2, 345},
    GraphicsText{"den Linguatrix 1.0", 3, Font::sansSerif, 8, horizontal, centred, middle, maxX / 3 + 30, 405},
};

// While the credits wait for the key, the roll-in has moved the top of the
// screen to scan line 270. Written upwards from y 380, the vertical line
// would reach up to line 260 and lose its last letters there; it starts at
// y 390, the least that keeps it whole.
constexpr int verticalLineY = 390;

// The authors' lines name the team that made this program.
constexpr std::array credits = {
    GraphicsText{"Eine Gemeinschaftsproduktion von", 10, Font::sansSerif, designSize, horizontal, centred, middle,
                 maxX / 2, 280},
    GraphicsText{"Das Linguatrix-Team", 14, Font::triplex, 3, horizontal, centred, middle, maxX / 2 + 125, 330},
    GraphicsText{"Das Linguatrix-Team", 14, Font::triplex, 3, horizontal, centred, middle, maxX / 2 + 140, 380},
    GraphicsText{"Das Linguatrix-Team", 14, Font::triplex, 3, horizontal, centred, middle, maxX / 2 + 140, 430},
    GraphicsText{"Chefprogrammierer . .", 12, Font::triplex, 2, horizontal, left, middle, maxX / 2 - 200, 330},
    GraphicsText{"Systeminfo . . . . . . . ", 12, Font::triplex, 2, horizontal, left, middle, maxX / 2 - 200, 380},
    GraphicsText{"Assembler . . . . . . . .", 12, Font::triplex, 2, horizontal, left, middle, maxX / 2 - 200, 430},
    GraphicsText{"Orbis-Software-Development", 12, Font::small, 4, vertical, left, middle, maxX / 8, verticalLineY},
};

// Thanks to those whose work each reason stands for: Tiro, who edited his
// master Cicero's writings; Hollerith, whose punched cards carried data in
// and out of machines; Kallimachos, who catalogued the scrolls of the
// library of Alexandria; Donatus, whose Latin grammar schools taught from
// for a thousand years.
constexpr std::array thanks = {
    GraphicsText{"Vielen Dank an", 10, Font::sansSerif, designSize, horizontal, centred, middle, maxX / 2, 280},
    GraphicsText{"Tiro", 14, Font::triplex, 3, horizontal, centred, middle, maxX / 2 - 210, 330},
    GraphicsText{"Hollerith", 14, Font::triplex, 3, horizontal, centred, middle, maxX / 2 - 225, 370},
    GraphicsText{"Kallimachos", 14, Font::triplex, 3, horizontal, centred, middle, maxX / 2 - 205, 410},
    GraphicsText{"Donatus", 14, Font::triplex, 3, horizontal, centred, middle, maxX / 2 - 230, 450},
    GraphicsText{"der die Dokumentation gegenlas", 12, Font::triplex, 2, horizontal, left, middle, maxX / 2 - 100, 330},
    GraphicsText{"für seine Hilfen beim IO-Teil"_cp, 12, Font::triplex, 2, horizontal, left, middle, maxX / 2 - 100,
                 370},
    GraphicsText{"für seine Scroll-Routine"_cp, 12, Font::triplex, 2, horizontal, left, middle, maxX / 2 - 100, 410},
    GraphicsText{"für seine fachliche Beratung"_cp, 12, Font::triplex, 2, horizontal, left, middle, maxX / 2 - 100,
                 450},
};

void roll(int firstStep, int lastStep) {
  for (int i = firstStep; i <= lastStep; ++i) {
    platform::delayMs(rollStepDelayMs);
    platform::setDisplayOrigin(0, rollStepLines * i);
  }
}

}  // namespace

void drawGraphicsText(const GraphicsText& text) {
  platform::setTextJustify(text.horizontal, text.vertical);
  platform::setTextStyle(text.font, text.direction, text.size);
  if (text.size == platform::userCharSize) platform::setUserCharSize(1, 1, 1, 1);
  platform::setColor(text.colour);
  platform::outTextXY(text.x, text.y, text.text);
}

void showRollingScreen(std::span<const GraphicsText> texts, platform::ScreenContent content) {
  flushKeyboard();
  platform::initGraph();
  platform::clearDevice();
  platform::setScreenContent(content);
  platform::screenOff();
  for (const GraphicsText& text : texts) drawGraphicsText(text);
  platform::screenOn();
  roll(0, rollInLastStep);
  waitForAnyKey();
  flushKeyboard();
  roll(rollInLastStep, rollOutLastStep);
  platform::clearDevice();
  platform::closeGraph();
  flushKeyboard();
}

std::span<const GraphicsText> presentationTexts() { return presentation; }
std::span<const GraphicsText> creditsTexts() { return credits; }
std::span<const GraphicsText> thanksTexts() { return thanks; }

}  // namespace ui
