/*
 * Lets the pupil choose a pronoun and starts the exercise that suits it. Each path first puts a
 * record key into ui::searchKey; for relative, demonstrative and indefinite pronouns chooseGender
 * then replaces it by the key of the chosen gender, and the exercise comes last. Interrogative
 * pronouns go to runPronounExercise, which asks just the five singular cases of nounRecord; the
 * other kinds use runDeclensionExercise.
 */
#include "declension/pronoun_menus.h"

#include "declension/declension_exercise.h"
#include "declension/form_question.h"
#include "declension/gender_choice.h"
#include "declension/noun_record.h"
#include "formats/noun_keys.h"
#include "platform/console.h"
#include "ui/kit.h"
#include "ui/menu_page.h"
#include "ui/search_key.h"

using namespace platform::literals;

namespace declension {

const std::array<std::string_view, 5> pronounCaseLabels = {
    "Nominativ :           ", "Genitiv :             ", "Dativ :               ",
    "Akkussativ :          ", "Ablativ :             ",
};

namespace {

constexpr ui::MenuItem pronounItems[] = {
    {'1', 3, " Personalpronomen             "},  {'2', 5, " Relativpronomen              "},
    {'3', 7, " Interrogativpronomen         "},  {'4', 9, " Demonstrativpronomen         "},
    {'5', 11, " Indefinitpronomen            "}, {'e', 13, " Deklinieren beenden          "},
};

// Without an exit item every choice is a digit, which lets personMenu subtract '1' without testing
// for E.
constexpr ui::MenuItem personItems[] = {{'1', 3, " 1.Person  "}, {'2', 5, " 2.Person  "}};

// In the order of formats::interrogativePronounKeys, and again without an exit item: '4' gives
// index 3, the feminine quaef.
constexpr ui::MenuItem interrogativeItems[] = {
    {'1', 3, " substantivisch (Person) "},  {'2', 5, " substantivisch (Sache)  "},
    {'3', 7, " adjektivisch   (mask.)  "},  {'4', 9, " adjektivisch   (fem.)   "},
    {'5', 11, " adjektivisch   (neutr.) "},
};

// The digits follow the order of formats::demonstrativePronounKeys. An item stands for all three
// genders; the gender is asked afterwards.
constexpr ui::MenuItem demonstrativeItems[] = {
    {'1', 3, " is,ea,id                    "},  {'2', 5, " ille,illa,illud             "},
    {'3', 7, " hic,haec,hoc                "},  {'4', 9, " iste,ista,istud             "},
    {'5', 11, " ipse,ipsa,ipsum             "}, {'6', 13, " idem,eadem,idem             "},
    {'e', 15, " Deklinieren beenden         "},
};

constexpr int firstCaseRow = 7;

// Shows the first line of nounRecord, so the record must be loaded and its marker letter removed
// before this is called.
void writePronounHeader() {
  ui::writeMenuTitle(31, "Deklinationen üben"_cp);
  platform::gotoXY(1, 3);
  platform::write("Sie deklinieren: ");
  ui::writeBackgroundBlank();
  ui::useYellowText();
  ui::useRedBackground();
  platform::writeLine(nounRecord.lines[0]);
  platform::gotoXY(1, 5);
  platform::writeLine("Bitte Formen eingeben:");
}

}  // namespace

void personMenu() {
  ui::clearScreen();
  const ui::MenuPage page{.title = "Auswahl der Person des Personalpronomens",
                          .titleColumn = 21,
                          .itemColumn = 33,
                          .items = personItems,
                          .promptColumn = 27,
                          .promptRow = 7,
                          .helpTopic = "pronom3.hlp"};
  ui::searchKey = formats::personalPronounKeys[static_cast<std::size_t>(ui::chooseMenuItem(page) - '1')];
}

void interrogativeMenu() {
  ui::clearScreen();
  const ui::MenuPage page{.title = "Auswahl der Art des Interrogativpronomens",
                          .titleColumn = 21,
                          .itemColumn = 26,
                          .items = interrogativeItems,
                          .promptColumn = 27,
                          .promptRow = 13,
                          .helpTopic = "pronom4.hlp"};
  ui::searchKey = formats::interrogativePronounKeys[static_cast<std::size_t>(ui::chooseMenuItem(page) - '1')];
}

bool demonstrativeMenu() {
  ui::clearScreen();
  const ui::MenuPage page{.title = "Auswahl des Demonstrativpronomens:",
                          .titleColumn = 24,
                          .itemColumn = 24,
                          .items = demonstrativeItems,
                          .promptColumn = 27,
                          .promptRow = 17,
                          .helpTopic = "pronom2.hlp"};
  const ui::KeyCode key = ui::chooseMenuItem(page);
  // Returns before ui::searchKey is touched; false tells pronounMenu to skip the exercise.
  if (key == 'E') return false;
  // Has to precede chooseGender, which derives the key of the gender from the one stored here.
  ui::searchKey = formats::demonstrativePronounKeys[static_cast<std::size_t>(key - '1')];
  ui::useWhiteText();
  ui::useBlackBackground();
  chooseGender();
  return true;
}

void runPronounExercise() {
  ui::flushKeyboard();
  ui::clearScreen();
  loadNounRecord();
  // Must follow the load, because the search compares the whole key including its marker letter.
  // The same line is the stored nominative, so quisf has to become quis before the first question
  // as well as for the header.
  removeInterrogativeMarker();
  writePronounHeader();
  for (int i = 0; i < static_cast<int>(pronounCaseLabels.size()); ++i) {
    const auto index = static_cast<std::size_t>(i);
    askForm({.row = firstCaseRow + 2 * i,
             .label = pronounCaseLabels[index],
             .storedForm = nounRecord.lines[index],
             .formSlot = i,
             .plural = false,
             .flushBeforeAnswer = true});
  }
  ui::flushKeyboard();
}

void pronounMenu() {
  const ui::MenuPage page{.title = "Auswahl der Pronomen",
                          .titleColumn = 31,
                          .itemColumn = 24,
                          .items = pronounItems,
                          .promptColumn = 27,
                          .promptRow = 15,
                          .helpTopic = "pronom.hlp"};
  for (;;) {
    ui::clearScreen();
    switch (ui::chooseMenuItem(page)) {
      case '1':
        personMenu();
        // The personal pronoun keys are used as they are, with no gender question in between.
        runDeclensionExercise();
        break;
      case '2':
        ui::searchKey = formats::relativePronounKey;
        chooseGender();
        runDeclensionExercise();
        break;
      case '3':
        interrogativeMenu();
        runPronounExercise();
        break;
      case '4':
        if (demonstrativeMenu()) runDeclensionExercise();
        break;
      case '5':
        ui::searchKey = formats::indefinitePronounKey;
        chooseGender();
        runDeclensionExercise();
        break;
      // E ends up here, since each digit of the menu has its own case.
      default: ui::flushKeyboard(); return;
    }
    ui::useWhiteText();
    ui::useBlackBackground();
  }
}

}  // namespace declension
