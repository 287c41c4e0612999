/*
 * Shows the Extras menu and runs the screen that belongs to the chosen key. Each screen returns to
 * the loop, which clears the display and offers the menu again, until E ends it. The searches
 * share one function per lexicon, and an enum argument says what is searched.
 */
#include "extras/extras_menu.h"

#include "extras/lexicons.h"
#include "extras/roman_screens.h"
#include "screens/credits_screens.h"
#include "ui/kit.h"
#include "ui/menu_page.h"

using namespace platform::literals;

namespace extras {

namespace {

// Texts of 29 characters, so that the bars line up.
constexpr ui::MenuItem extrasItems[] = {
    {'1', 3, " Programmierer               "},    {'2', 5, " Danksagungen                "},
    {'3', 7, " Römische Zahl umwandeln     "_cp}, {'4', 9, " Dezimalzahl umwandeln       "},
    {'5', 11, " Lat. Schimpfwort suchen     "},   {'6', 13, " Deutsch. Schimpfwort suchen "},
    {'7', 15, " Lat. Sprichwort suchen      "},   {'8', 17, " Deutsch. Sprichwort suchen  "},
    {'9', 19, " Sprichw.eines Autors suchen "},   {'0', 21, " Sprichw.einer Quelle suchen "},
    {'e', 23, " Extras beenden              "},
};

}  // namespace

void extrasMenu() {
  const ui::MenuPage page{.title = "Extras",
                          .titleColumn = 38,
                          .itemColumn = 24,
                          .items = extrasItems,
                          .promptColumn = 27,
                          .promptRow = 25,
                          .helpTopic = "extras.hlp"};
  for (;;) {
    ui::clearScreen();
    // The hot keys here must agree with extrasItems; a digit added there without a case would
    // close the menu through default.
    switch (ui::chooseMenuItem(page)) {
      case '1': screens::showCredits(); break;
      case '2': screens::showThanks(); break;
      case '3': romanToDecimalScreen(); break;
      case '4': decimalToRomanScreen(); break;
      case '5': searchCurseWords(CurseWordSearch::latin); break;
      case '6': searchCurseWords(CurseWordSearch::german); break;
      case '7': searchProverbs(ProverbSearch::latin); break;
      case '8': searchProverbs(ProverbSearch::german); break;
      case '9': searchProverbs(ProverbSearch::author); break;
      // Hot keys are single characters, so the tenth item uses '0' after '9'.
      case '0': searchProverbs(ProverbSearch::source); break;
      default: return;
    }
  }
}

}  // namespace extras
