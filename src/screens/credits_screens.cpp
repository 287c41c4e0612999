#include "screens/credits_screens.h"

#include <array>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "ui/rolling_screen.h"

using namespace platform::literals;

namespace screens {

namespace {

using platform::Font;
using ui::GraphicsText;
using namespace ui::placement;

constexpr int maxX = 639;
constexpr int designSize = platform::userCharSize;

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

}  // namespace

std::span<const GraphicsText> creditsTexts() { return credits; }
std::span<const GraphicsText> thanksTexts() { return thanks; }

void showCredits() { ui::showRollingScreen(credits); }
void showThanks() { ui::showRollingScreen(thanks); }

}  // namespace screens
