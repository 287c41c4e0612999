/*
 * Leads to a table in two steps. formTablesMenu loops over the first choice and calls one of two
 * lists; the list has a heading chosen, which chooseHeading stores in tableHeading, and then shows
 * the table, which reads the heading from there. Items and headings are separate arrays that
 * belong together by the digit of the item's key.
 */
#include "formtables/form_tables_menu.h"

#include <string_view>

#include "formtables/form_tables.h"
#include "platform/cp437.h"
#include "ui/kit.h"
#include "ui/menu_page.h"

using namespace platform::literals;

namespace formtables {

namespace {

constexpr ui::MenuItem formTablesItems[] = {
    {'1', 3, " Deklinationen lernen  "},
    {'2', 5, " Konjugationen lernen  "},
    {'e', 7, " Lernen beenden        "},
};

constexpr ui::MenuItem declensionItems[] = {
    {'1', 3, " o-Deklination               "},  {'2', 5, " a-Deklination               "},
    {'3', 7, " konsonantische Deklination  "},  {'4', 9, " i-Deklination               "},
    {'5', 11, " gemischte Deklination       "}, {'6', 13, " u-Deklination               "},
    {'7', 15, " e-Deklination               "},
};
// The headings of the declension choices 1 to 7.
constexpr std::string_view declensionHeadings[] = {
    "  o-Deklination  ", "  a-Deklination  ", "kons. Deklination", "  i-Deklination  ",
    " gem.Deklination ", "  u-Deklination  ", "  e-Deklination  ",
};

constexpr ui::MenuItem verbFormItems[] = {
    {'1', 3, " Präsens                     "_cp}, {'2', 5, " Imperfekt                   "},
    {'3', 7, " Perfekt                     "},    {'4', 9, " Plusquamperfekt             "},
    {'5', 11, " Futur 1                     "},   {'6', 13, " Futur 2                     "},
};
// In the order of the keys in verbFormItems: '4' gives " Plusquamperfekt ".
constexpr std::string_view verbFormHeadings[] = {
    "     Präsens     "_cp, "    Imperfekt    ", "     Perfekt     ",
    " Plusquamperfekt ",    "     Futur 1     ", "     Futur 2     ",
};

// A list is left only through a choice; the choice sets the heading.
void chooseHeading(const ui::MenuPage& page, std::span<const std::string_view> headings) {
  ui::clearScreen();
  const ui::KeyCode key = ui::chooseMenuItem(page);
  // The key becomes an index: '3' - '1' = 2 gives "kons. Deklination". This holds only while a
  // list has digit keys from '1' up without gaps and a heading for each; a key such as 'e' would
  // give 52, far past the end of the array.
  tableHeading = headings[static_cast<std::size_t>(key - '1')];
}

void declensionList() {
  const ui::MenuPage page{.title = "Welche Deklination wollen Sie lernen ?",
                          .titleColumn = 22,
                          .itemColumn = 24,
                          .items = declensionItems,
                          .promptColumn = 27,
                          .promptRow = 17,
                          .helpTopic = "lerndekl.hlp"};
  // The heading has to be set before the table is shown, since showDeclensionTable takes no
  // argument and reads tableHeading.
  chooseHeading(page, declensionHeadings);
  ui::flushKeyboard();
  showDeclensionTable();
  ui::flushKeyboard();
}

void verbFormList() {
  const ui::MenuPage page{.title = "Welche Verbformen wollen Sie lernen ?",
                          .titleColumn = 22,
                          .itemColumn = 24,
                          .items = verbFormItems,
                          .promptColumn = 27,
                          .promptRow = 15,
                          .helpTopic = "lernverb.hlp"};
  chooseHeading(page, verbFormHeadings);
  ui::flushKeyboard();
  showConjugationTable();
  ui::flushKeyboard();
}

}  // namespace

void formTablesMenu() {
  const ui::MenuPage page{.title = "Formenbildung lernen",
                          .titleColumn = 31,
                          .itemColumn = 27,
                          .items = formTablesItems,
                          .promptColumn = 27,
                          .promptRow = 9,
                          .helpTopic = "formlern.hlp"};
  for (;;) {
    ui::flushKeyboard();
    ui::clearScreen();
    switch (ui::chooseMenuItem(page)) {
      case '1': declensionList(); break;
      case '2': verbFormList(); break;
      // Of the item keys only 'e' gets here, the one way out of the loop.
      default: ui::flushKeyboard(); return;
    }
    // Sets the colours back after a table, before the next pass clears the screen and draws the
    // menu.
    ui::useWhiteText();
    ui::useBlackBackground();
  }
}

}  // namespace formtables
