#include "conjugation/own_verbs.h"

#include <array>
#include <string>
#include <vector>

#include "conjugation/conjugation_exercise.h"
#include "conjugation/tense_mode_voice.h"
#include "conjugation/verb_choice.h"
#include "conjugation/verb_record.h"
#include "platform/console.h"
#include "platform/files.h"
#include "ui/kit.h"
#include "ui/prompts.h"
#include "ui/search_key.h"
#include "ui/store_dialog.h"

using namespace platform::literals;

namespace conjugation {

namespace {

// The eight lines of the instructions, 34 characters each, one per row.
// clang-format off
constexpr std::array<std::string_view, 8> ownVerbInstructions = {
    "Bitte geben Sie das Verb an,      ",
    "das Sie in einer \".vrb\"-Datei     ",
    "gespeichert haben.(Die Endung     ",
    ".vrb wird automatisch hinzuge-    ",
    "fügt.Geben Sie - wie bei dem      "_cp,
    "Dateinamen - nur die ersten 5     ",
    "Buchstaben des Verbs an oder      ",
    "eine Abkürzung,die Verwechslungen "_cp,
};
// clang-format on

// Tense, mode and voice of an own verb. The refusals apply to the verb being
// entered, not to the verb practised last, so searchKey holds the infinitive
// while the screens run.
void chooseForOwnVerb(const std::string& infinitive) {
  const std::string practised = ui::searchKey;
  ui::searchKey = infinitive;
  chooseTenseModeVoice();
  confirmChoice();
  ui::searchKey = practised;
}

// The entry screen of the six forms, asked again until the pupil answers J.
std::array<std::string, 6> enterOwnForms() {
  std::array<std::string, 6> forms;
  for (;;) {
    ui::clearScreen();
    ui::writeMenuTitle(1, "Bitte Formen des eigenen Verbs eingeben:");
    for (std::size_t i = 0; i < forms.size(); ++i) {
      platform::gotoXY(1, 3 + 2 * static_cast<int>(i));
      ui::useWhiteText();
      ui::useGreenBackground();
      platform::write(personLabels[i]);
      ui::writeBackgroundBlank();
      ui::clearToLineEnd();
      ui::useYellowText();
      ui::useRedBackground();
      forms[i] = platform::readLine();
    }
    platform::gotoXY(1, 15);
    platform::writeLine("Stimmt das alles so ? (J/N)");
    // A Return typed ahead (pressed twice after the last form) must not
    // answer the question and throw the forms away.
    if (ui::askYesNo()) return forms;
  }
}

}  // namespace

void chooseOwnVerb() {
  ui::flushKeyboard();
  ui::clearScreen();
  ui::writeMenuTitle(1, "eigene-Verben-Auswahl");
  platform::gotoXY(1, 3);
  ui::useWhiteText();
  ui::useGreenBackground();
  for (std::string_view line : ownVerbInstructions) platform::writeLine(line);
  platform::write("vermeidet:");
  ui::useYellowText();
  ui::useRedBackground();
  ui::searchKey = platform::readLine();
  ui::useBlackBackground();
  ui::useWhiteText();
  ui::flushKeyboard();
}

void addOwnVerb() {
  ui::clearScreen();
  ui::flushKeyboard();
  ui::writeMenuTitle(1, "Eingabe eigener Verben");
  platform::gotoXY(1, 3);
  ui::useWhiteText();
  ui::useGreenBackground();
  platform::write("Infinitiv Präsens Aktiv des Verbs: "_cp);
  ui::useYellowText();
  ui::useRedBackground();
  const std::string infinitive = platform::readLine();
  ui::useBlackText();
  ui::useBlackBackground();
  chooseForOwnVerb(infinitive);

  const std::array<std::string, 6> forms = enterOwnForms();
  std::vector<std::string> record = {infinitive, std::string(tenseName(tenseChoice)), std::string(modeName(modeChoice)),
                                     std::string(voiceName(voiceChoice))};
  record.insert(record.end(), forms.begin(), forms.end());
  ui::storeLines({verbFileName, "Die Datei verben.lat", ui::typedWorkKept}, record);

  ui::flushKeyboard();
  ui::useBlackBackground();
  ui::useBlackText();
  ui::clearScreen();
}

}  // namespace conjugation
