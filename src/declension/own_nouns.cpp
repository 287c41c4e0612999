#include "declension/own_nouns.h"

#include <string>
#include <vector>

#include "declension/declension_exercise.h"
#include "declension/noun_record.h"
#include "platform/console.h"
#include "platform/files.h"
#include "ui/kit.h"
#include "ui/prompts.h"
#include "ui/search_key.h"
#include "ui/store_dialog.h"

using namespace platform::literals;

namespace declension {

const std::array<std::string_view, 10> ownNounLabels = {
    "Nominativ Singular:   ", "Genitiv Singular:     ", "Dativ Singular:       ", "Akkusativ Singular:   ",
    "Ablativ Singular:     ", "Nominativ Plural:     ", "Genitiv Plural:       ", "Dativ Plural:         ",
    "Akkusativ Plural:     ", "Ablativ Plural:       ",
};

namespace {

constexpr int firstEntryRow = 5;

// The entry screen, asked anew until the pupil answers J: N and every other
// key discard the forms typed.
std::vector<std::string> enterOwnForms() {
  std::vector<std::string> forms(formCount);
  for (;;) {
    ui::clearScreen();
    platform::gotoXY(1, 1);
    ui::useYellowText();
    ui::useTitleBackground();
    platform::writeLine("Eigene Nomen eingeben");
    platform::gotoXY(1, 3);
    ui::useRedBackground();
    platform::writeLine("Bitte eigene Formen eingeben:");
    for (std::size_t i = 0; i < forms.size(); ++i) {
      ui::flushKeyboard();
      platform::gotoXY(1, firstEntryRow + 2 * static_cast<int>(i));
      ui::useWhiteText();
      ui::useGreenBackground();
      platform::write(ownNounLabels[i]);
      ui::useYellowText();
      ui::useRedBackground();
      forms[i] = platform::readLine();
    }
    platform::gotoXY(1, 25);
    platform::write("Stimmt das alles so ? (J/N)");
    // A Return typed ahead (pressed twice after the last form) must not
    // answer the question and throw the forms away.
    if (ui::askYesNo()) return forms;
  }
}

}  // namespace

void addOwnNoun() {
  ui::clearScreen();
  ui::flushKeyboard();
  std::vector<std::string> record = enterOwnForms();
  record.emplace_back();  // the separator line
  // Copied, appended, flushed and renamed over nomen.lat in one step, so that
  // no moment leaves nomen.lat missing or half written; a failure keeps the
  // forms until the pupil tries again or gives them up.
  ui::storeLines({nounFileName, "Die Datei nomen.lat", ui::typedWorkKept}, record);
  ui::flushKeyboard();
  ui::useBlackBackground();
  ui::useBlackText();
}

void chooseOwnNoun() {
  ui::flushKeyboard();
  ui::clearScreen();
  platform::gotoXY(1, 1);
  ui::useYellowText();
  ui::useTitleBackground();
  platform::writeLine("eigene-Nomen-Auswahl");
  platform::gotoXY(1, 3);
  ui::useWhiteText();
  ui::useGreenBackground();
  platform::writeLine("Bitte geben Sie nun das Nomen an,  ");
  platform::writeLine("welches Sie üben möchten."_cp);
  platform::writeLine();
  platform::write("Nomen: ");
  ui::useYellowText();
  ui::useRedBackground();
  ui::searchKey = platform::readLine();
  ui::useWhiteText();
  ui::useBlackBackground();
  ui::flushKeyboard();
  runDeclensionExercise();
  ui::flushKeyboard();
}

}  // namespace declension
