/*
 * Runs the vocabulary menu as a loop: show the page, take one key, run the chosen screen to its
 * end, show the page again. The screens share no arguments for the dictionary; they work on the
 * global currentDictionary, which is reset on each entry to the menu. The four searches are one
 * function called with different modes.
 */
#include "vocabulary/vocabulary_menu.h"

#include <string>
#include <string_view>

#include "ui/kit.h"
#include "ui/menu_page.h"
#include "vocabulary/dictionary.h"
#include "vocabulary/dictionary_choice.h"
#include "vocabulary/dictionary_editing.h"
#include "vocabulary/lookup.h"
#include "vocabulary/vocabulary_quiz.h"

using namespace platform::literals;

namespace vocabulary {

namespace {

constexpr ui::MenuItem vocabularyItems[] = {
    {'1', 5, " Wörterbuch wählen      "_cp},  {'2', 7, " Wörterbuch erweitern   "_cp},
    {'3', 9, " Vokabeln abhören       "_cp},  {'4', 11, " lat. Wort übersetzen   "_cp},
    {'5', 13, " dt. Wort übersetzen    "_cp}, {'6', 15, " Lektion anzeigen       "},
    {'7', 17, " Ergänzungen suchen     "_cp}, {'8', 19, " Neues Wörterbuch       "_cp},
    {'e', 21, " Vokabellernen beenden  "},
};

}  // namespace

void vocabularyMenu() {
  // A dictionary chosen earlier does not survive leaving the menu: each new entry starts from the
  // standard one.
  currentDictionary = standardDictionary;
  for (;;) {
    // Built anew in each round, since choice 1 can change currentDictionary. Choice 8 creates a
    // dictionary without making it the current one.
    const std::string current = ui::joined({"aktuelles Wörterbuch: "_cp, currentDictionaryFile()});
    const ui::MenuText currentLine[] = {{26, 3, current}};
    const ui::MenuPage page{.title = "Vokabeln-Auswahl",
                            .titleColumn = 33,
                            .itemColumn = 27,
                            .items = vocabularyItems,
                            .promptColumn = 27,
                            .promptRow = 23,
                            .prompt = " Bitte wählen!(Hilfe mit F1) "_cp,
                            .helpTopic = "vokabel.hlp",
                            .headingLines = currentLine,
                            .otherKeys = ui::OtherKeys::clearAndDraw};
    ui::clearScreen();
    switch (ui::chooseMenuItem(page)) {
      case '1': dictionaryChoiceMenu(); break;
      case '2': extendDictionaryScreen(); break;
      case '3': runVocabularyQuiz(); break;
      case '4': lookupDictionary(LookupMode::latinWord); break;
      case '5': lookupDictionary(LookupMode::germanWord); break;
      case '6': lookupDictionary(LookupMode::lesson); break;
      case '7': lookupDictionary(LookupMode::remark); break;
      case '8': newDictionaryScreen(); break;
      // The key e has no case of its own and ends the menu here.
      default: ui::flushKeyboard(); return;
    }
    ui::flushKeyboard();
  }
}

}  // namespace vocabulary
