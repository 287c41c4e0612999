/*
 * Lets the pupil switch the vocabulary trainer between the standard dictionary and one of his own,
 * by setting the shared currentDictionary. The menu handles one choice and returns. An own name is
 * accepted only if it is well formed and its file exists; otherwise a graphics screen says so and
 * the standard dictionary is put back.
 */
#include "vocabulary/dictionary_choice.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/video.h"
#include "ui/kit.h"
#include "ui/menu_page.h"
#include "ui/prompts.h"
#include "vocabulary/dictionary.h"

using namespace platform::literals;

namespace vocabulary {

namespace {

constexpr ui::MenuItem choiceItems[] = {
    {'1', 3, " Standardwörterbuch wählen (voreingestellt) "_cp},
    {'2', 5, " eigenes Wörterbuch wählen                  "_cp},
    {'e', 7, " Wörterbuch auswählen beenden               "_cp},
};

// The instructions of the own-dictionary screen, 48 characters each.
constexpr std::array<std::string_view, 4> ownDictionaryInstructions = {
    "Bitte geben Sie den Namen Ihres Wörterbuchs an, "_cp,
    "das Sie benutzen wollen.(Dabei darf der Name    ",
    "wie unter DOS üblich nur acht Zeichen lang sein."_cp,
    "Die Endung \".vok\" wird automatisch angefügt.)   "_cp,
};
// The size counts bytes, so equal lengths give an even green block only while each letter is one
// byte. An umlaut line without _cp would be longer in UTF-8 and stop the build here.
static_assert(std::ranges::all_of(ownDictionaryInstructions, [](std::string_view l) { return l.size() == 48; }));

constexpr std::array<std::string_view, 3> missingLines = {
    " Ich könnte das Wörterbuch nicht finden,"_cp,
    " Sie haben wahrscheinlich einen falschen",
    " Namen eingebenen oder Daten gelöscht!"_cp,
};

}  // namespace

void dictionaryChoiceMenu() {
  const ui::MenuPage page{.title = "Wörterbuchselektion-Auswahl"_cp,
                          .titleColumn = 27,
                          .itemColumn = 16,
                          .items = choiceItems,
                          .promptColumn = 27,
                          .promptRow = 9,
                          .prompt = ui::compactPrompt,
                          .helpTopic = "vokabel2.hlp"};
  ui::clearScreen();
  switch (ui::chooseMenuItem(page)) {
    case '1': currentDictionary = standardDictionary; break;
    case '2': chooseOwnDictionary(); break;
    // 'e' leaves the current dictionary as it was.
    default: break;
  }
  ui::flushKeyboard();
}

void chooseOwnDictionary() {
  ui::flushKeyboard();
  ui::clearScreen();
  ui::writeMenuTitle(27, "Wörterbuch-Selektion"_cp);
  ui::useWhiteText();
  ui::useGreenBackground();
  // The four instruction lines fill rows 3 to 6, which puts the prompt directly below them in row
  // 7.
  platform::gotoXY(1, 3);
  for (std::string_view line : ownDictionaryInstructions) platform::writeLine(line);
  ui::writeAt(1, 7, "Wörterbuchname: "_cp);
  ui::useYellowText();
  ui::useRedBackground();
  ui::flushKeyboard();
  // The name is typed without its extension: "nomen" looks for nomen.vok, while "nomen.vok" fails
  // the name test because of the dot. The name test comes first, so a rejected name is never
  // looked up on disk.
  const std::string name = platform::readLine();
  // Only a name of the dictionary kind can name a file; any other counts as
  // a dictionary that is not there.
  if (isDictionaryName(name) && platform::fileExists(dictionaryFileName(name))) {
    currentDictionary = name;
  } else {
    // This also resets currentDictionary, so after a mistyped name an own dictionary chosen
    // earlier is no longer current.
    showDictionaryMissing();
  }
  ui::useWhiteText();
  ui::useBlackBackground();
  ui::flushKeyboard();
}

void showDictionaryMissing() {
  ui::flushKeyboard();
  ui::clearScreen();
  platform::initGraph();
  platform::screenOff();
  // Text settings are saved once graphics mode is on and restored before it is closed, so the font
  // and alignment set here do not carry over.
  const platform::TextSettings saved = platform::getTextSettings();
  platform::setTextJustify(platform::HorizontalJustify::left, platform::VerticalJustify::centre);
  platform::setTextStyle(platform::Font::sansSerif, platform::TextDirection::horizontal, 4);
  platform::setColor(14);
  for (std::size_t i = 0; i < missingLines.size(); ++i) {
    // The lines stand at heights 100, 200 and 300.
    platform::outTextXY(0, 100 * static_cast<int>(i + 1), missingLines[i]);
  }
  platform::setTextSettings(saved);
  platform::screenOn();
  // The wait must come before closeGraph, which would take the message away unread.
  ui::waitForAnyKey();
  platform::closeGraph();
  ui::flushKeyboard();
  // Callers can rely on the standard name being set on return, whatever was chosen before.
  currentDictionary = standardDictionary;
}

}  // namespace vocabulary
