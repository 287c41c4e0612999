#include "conjugation/tense_mode_voice.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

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
// row 3; no exit item.
struct SelectionScreen {
  int titleColumn;
  std::string_view title;
  int questionColumn;
  std::string_view question;
  int itemColumn;
  std::span<const std::string_view> items;
  int promptRow;
  std::string_view helpTopic;
  ui::CursorHiding cursorHiding;  // the voice screen hides it only after writing
};

constexpr std::array<std::string_view, 6> tenseItems = {
    " Präsens           "_cp, " Imperfekt         ", " Perfekt           ",
    " Plusquamperfekt   ",    " Futur 1           ", " Futur 2           ",
};
constexpr std::array<std::string_view, 2> modeItems = {" Indikativ     ", " Konjunktiv    "};
constexpr std::array<std::string_view, 2> voiceItems = {" Aktiv   ", " Passiv  "};

const SelectionScreen tenseScreen{34,
                                  "Tempus-Auswahl",
                                  16,
                                  "In welchem Tempus wollen Sie das Konjugieren üben?"_cp,
                                  29,
                                  tenseItems,
                                  17,
                                  "konju3.hlp",
                                  ui::CursorHiding::atPrompt};
const SelectionScreen modeScreen{
    34,           "Modus-Auswahl",           23, "In welchem Modus soll geübt werden?"_cp, 31, modeItems, 9,
    "konju4.hlp", ui::CursorHiding::atPrompt};
const SelectionScreen voiceScreen{34,
                                  "Genus-Auswahl",
                                  23,
                                  "In welchem Genus soll geübt werden?"_cp,
                                  34,
                                  voiceItems,
                                  9,
                                  "konju5.hlp",
                                  ui::CursorHiding::afterPrompt};

// Clears the screen and reads keys until one of the screen's digits is
// pressed; every key read is stored in the choice variable first. F1 shows the help, other
// keys redraw the screen over the old picture.
char readOfferedDigit(const SelectionScreen& s, char& choice) {
  std::vector<ui::MenuItem> items;
  for (std::size_t i = 0; i < s.items.size(); ++i) {
    items.push_back({static_cast<char>('1' + i), 5 + 2 * static_cast<int>(i), s.items[i]});
  }
  const ui::MenuText question[] = {{s.questionColumn, 3, s.question}};
  const ui::MenuPage page{.title = s.title,
                          .titleColumn = s.titleColumn,
                          .itemColumn = s.itemColumn,
                          .items = items,
                          .promptColumn = promptColumn,
                          .promptRow = s.promptRow,
                          .helpTopic = s.helpTopic,
                          .headingLines = question,
                          .helpClearing = ui::HelpClearing::black,
                          .cursorHiding = s.cursorHiding,
                          .keyRead = &choice};
  ui::clearScreen();
  return static_cast<char>(ui::chooseMenuItem(page));
}

void drawSummary() {
  platform::gotoXY(1, 1);
  ui::useYellowText();
  ui::useTitleBackground();
  platform::writeLine("Sie haben folgendes gewählt:"_cp);
  const struct {
    int row;
    std::string_view label;
    std::string_view value;
  } rows[] = {
      {3, "Modus:  ", modeName(modeChoice)},
      {5, "Tempus: ", tenseName(tenseChoice)},
      {7, "Genus:  ", voiceName(voiceChoice)},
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
  platform::writeLine();
  ui::useYellowText();
  ui::useRedBackground();
  platform::writeLine("Stimmt das alles so (J/N) ? (Hilfe mit F1)");
}

}  // namespace

void chooseTense() {
  for (;;) {
    const char key = readOfferedDigit(tenseScreen, tenseChoice);
    if (!tenseRefused(ui::searchKey, key)) return;
    showTenseRefused(19, 21);
  }
}

void chooseMode() {
  for (;;) {
    const char key = readOfferedDigit(modeScreen, modeChoice);
    if (!modeRefused(tenseChoice, key)) return;
    showTenseRefused(11, 13);
  }
}

void chooseVoice() {
  for (;;) {
    const char key = readOfferedDigit(voiceScreen, voiceChoice);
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
  ui::flushKeyboard();
  platform::readKeyDirect();  // the scan code of an extended key goes with the flush
  ui::flushKeyboard();
}

void confirmChoice() {
  // The summary asks its own question; J and N answer it.
  constexpr ui::MenuPage summaryPage{.prompt = {},
                                     .helpTopic = "konju6.hlp",
                                     .drawContents = drawSummary,
                                     .answerKeys = "JN",
                                     .helpClearing = ui::HelpClearing::black};
  for (;;) {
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
    chooseTenseModeVoice();
  }
}

void practiseVerb() {
  ui::flushKeyboard();
  chooseTenseModeVoice();
  confirmChoice();
  loadVerbRecord();
  runConjugationExercise();
  ui::flushKeyboard();
}

}  // namespace conjugation
