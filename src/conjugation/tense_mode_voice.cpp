/*
 * Leads the pupil from a chosen verb to the exercise: three digit screens, a summary to confirm,
 * then the record and the questions. Every screen stores its digit straight in tenseChoice,
 * modeChoice or voiceChoice and only then tests it; a refused digit brings a message and the same
 * screen again. Tense has to come first, because the tests for mode and voice read tenseChoice.
 * The three variables, together with ui::searchKey, are what loadVerbRecord later searches by.
 */
#include "conjugation/tense_mode_voice.h"

#include <string_view>

#include "conjugation/conjugation_exercise.h"
#include "conjugation/refusals.h"
#include "conjugation/verb_choice.h"
#include "conjugation/verb_record.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "ui/kit.h"
#include "ui/menu_page.h"
#include "ui/search_key.h"

using namespace platform::literals;

namespace conjugation {

namespace {

constexpr int promptColumn = 27;

// Items 1, 2, ... at rows 5, 7, ...; the question in the title's colours at
// row 3; no exit item. F1 clears in black around the help.
constexpr ui::MenuItem tenseItems[] = {
    {'1', 5, " Präsens           "_cp}, {'2', 7, " Imperfekt         "},  {'3', 9, " Perfekt           "},
    {'4', 11, " Plusquamperfekt   "},   {'5', 13, " Futur 1           "}, {'6', 15, " Futur 2           "},
};
// The digit is turned into a name by its position, so the items must stay in the order of
// formats::modeNames: '2' becomes index 1.
constexpr ui::MenuItem modeItems[] = {{'1', 5, " Indikativ     "}, {'2', 7, " Konjunktiv    "}};
constexpr ui::MenuItem voiceItems[] = {{'1', 5, " Aktiv   "}, {'2', 7, " Passiv  "}};

constexpr ui::MenuText tenseQuestion[] = {{16, 3, "In welchem Tempus wollen Sie das Konjugieren üben?"_cp}};
constexpr ui::MenuText modeQuestion[] = {{23, 3, "In welchem Modus soll geübt werden?"_cp}};
constexpr ui::MenuText voiceQuestion[] = {{23, 3, "In welchem Genus soll geübt werden?"_cp}};

// On these pages the prompt stands two rows below the last item (15 and 17 here, 7 and 9 on the
// other two), and the refusal message uses the rows two and four below the prompt. A further item
// moves all of them.
constexpr ui::MenuPage tensePage{.title = "Tempus-Auswahl",
                                 .titleColumn = 34,
                                 .itemColumn = 29,
                                 .items = tenseItems,
                                 .promptColumn = promptColumn,
                                 .promptRow = 17,
                                 .helpTopic = "konju3.hlp",
                                 .headingLines = tenseQuestion,
                                 .helpClearing = ui::HelpClearing::black,
                                 .cursorHiding = ui::CursorHiding::atPrompt};
constexpr ui::MenuPage modePage{.title = "Modus-Auswahl",
                                .titleColumn = 34,
                                .itemColumn = 31,
                                .items = modeItems,
                                .promptColumn = promptColumn,
                                .promptRow = 9,
                                .helpTopic = "konju4.hlp",
                                .headingLines = modeQuestion,
                                .helpClearing = ui::HelpClearing::black,
                                .cursorHiding = ui::CursorHiding::atPrompt};
// The voice screen hides the cursor only after writing its prompt.
constexpr ui::MenuPage voicePage{.title = "Genus-Auswahl",
                                 .titleColumn = 34,
                                 .itemColumn = 34,
                                 .items = voiceItems,
                                 .promptColumn = promptColumn,
                                 .promptRow = 9,
                                 .helpTopic = "konju5.hlp",
                                 .headingLines = voiceQuestion,
                                 .helpClearing = ui::HelpClearing::black,
                                 .cursorHiding = ui::CursorHiding::afterPrompt};

// Clears the screen and reads keys until one of the page's digits is
// pressed, which becomes the choice.
char readOfferedDigit(const ui::MenuPage& page, char& choice) {
  ui::clearScreen();
  // The variable is overwritten before the caller has tested the digit, so a refused value stays
  // in it until the next key press on the repeated screen.
  choice = static_cast<char>(ui::chooseMenuItem(page));
  return choice;
}

// The three choices the summary asks about.
struct Choices {
  // confirmChoice fills this struct by position, and as all fields are char, a changed order would
  // swap the values without a compile error.
  char mode;
  char tense;
  char voice;
};

void drawSummary(const Choices& chosen) {
  platform::gotoXY(1, 1);
  ui::useYellowText();
  ui::useTitleBackground();
  platform::writeLine("Sie haben folgendes gewählt:"_cp);
  // The digits become names here; a digit outside its range would leave the value empty rather
  // than fail.
  const struct {
    int row;
    std::string_view label;
    std::string_view value;
  } rows[] = {
      {3, "Modus:  ", modeName(chosen.mode)},
      {5, "Tempus: ", tenseName(chosen.tense)},
      {7, "Genus:  ", voiceName(chosen.voice)},
  };
  for (const auto& r : rows) {
    platform::gotoXY(1, r.row);
    ui::useWhiteText();
    ui::useGreenBackground();
    platform::write(r.label);
    ui::writeBackgroundBlank();
    ui::useYellowText();
    ui::useRedBackground();
    platform::writeLine(r.value);
  }
  // The last value stands in row 7, so this leaves row 8 blank and puts the question in row 9.
  platform::writeLine();
  ui::useYellowText();
  ui::useRedBackground();
  platform::writeLine("Stimmt das alles so (J/N) ? (Hilfe mit F1)");
}

}  // namespace

// Whether a tense is accepted depends on the verb, so ui::searchKey must be set before the call.
void chooseTense() {
  for (;;) {
    const char key = readOfferedDigit(tensePage, tenseChoice);
    if (!tenseRefused(ui::searchKey, key)) return;
    showTenseRefused(19, 21);
  }
}

// The test looks at the tense alone, not at the verb; tenseChoice must already hold an accepted
// digit.
void chooseMode() {
  for (;;) {
    const char key = readOfferedDigit(modePage, modeChoice);
    if (!modeRefused(tenseChoice, key)) return;
    showTenseRefused(11, 13);
  }
}

// The test takes the verb and the tense but not the mode, so a change of mode alone cannot alter
// its arguments.
void chooseVoice() {
  for (;;) {
    const char key = readOfferedDigit(voicePage, voiceChoice);
    if (!voiceRefused(ui::searchKey, tenseChoice, key)) return;
    showTenseRefused(11, 13);
  }
}

void chooseTenseModeVoice() {
  ui::flushKeyboard();
  chooseTense();
  chooseMode();
  chooseVoice();
  ui::flushKeyboard();
}

void showTenseRefused(int firstRow, int secondRow) {
  ui::flushKeyboard();
  ui::useYellowText();
  ui::useTitleBackground();
  platform::gotoXY(28, firstRow);
  platform::writeLine("Diese Zeit gibt es nicht !");
  platform::gotoXY(30, secondRow);
  platform::writeLine("Bitte nochmals wählen!"_cp);
  ui::useWhiteText();
  ui::useBlackBackground();
  // Keys typed while the message was being written are dropped here; otherwise one of them would
  // end the wait at once.
  ui::flushKeyboard();
  platform::readKeyDirect();  // the scan code of an extended key goes with the flush
  ui::flushKeyboard();
}

// Loops until J. The choices are copied anew on each pass, so after an N the summary shows the new
// digits.
void confirmChoice() {
  for (;;) {
    // The summary shows the choices just made and asks its own question; J
    // and N answer it.
    const Choices chosen{modeChoice, tenseChoice, voiceChoice};
    const ui::MenuPage summaryPage{.prompt = {},
                                   .helpTopic = "konju6.hlp",
                                   .drawContents = ui::drawnFrom<drawSummary>(chosen),
                                   .answerKeys = "JN",
                                   .helpClearing = ui::HelpClearing::black};
    ui::flushKeyboard();
    ui::useWhiteText();
    ui::useBlackBackground();
    ui::clearScreen();
    const ui::KeyCode key = ui::chooseMenuItem(summaryPage);
    ui::useWhiteText();
    ui::useBlackBackground();
    if (key == 'J') {
      ui::flushKeyboard();
      return;
    }
    // Reached with N: all three screens run again, even if only one choice was wrong, while the
    // verb itself is not asked for again.
    chooseTenseModeVoice();
  }
}

// The record may be loaded only after the confirmation, since an N can still change the three
// digits that select it; the exercise comes last because it needs the loaded record.
void practiseVerb() {
  ui::flushKeyboard();
  chooseTenseModeVoice();
  confirmChoice();
  loadVerbRecord();
  runConjugationExercise();
  ui::flushKeyboard();
}

}  // namespace conjugation
