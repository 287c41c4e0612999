#include "vocabulary/dictionary_editing.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/timing.h"
#include "ui/kit.h"
#include "vocabulary/dictionary.h"

using namespace platform::literals;

namespace vocabulary {

namespace {

constexpr std::size_t maxNewNameLength = 8;
constexpr int questionRow = 18;
constexpr int questionColumn = 20;
constexpr int fieldColumn = 40;

// The labels of the five fields, 30 characters each, on rows 7 to 15.
constexpr std::array<std::string_view, 5> fieldLabels = {
    " lateinische Vokabel  :       ",    " erste Übersetzung    :       "_cp, " zweite Übersetzung   :       "_cp,
    " ergänzender Hinweis  :       "_cp, " Lektionsnummer       :       ",
};
static_assert(std::ranges::all_of(fieldLabels, [](std::string_view l) { return l.size() == 30; }));

int fieldRow(std::size_t field) { return 7 + 2 * static_cast<int>(field); }

// One key read directly, an extended key with its scan code.
ui::KeyCode readDirectKey() {
  const std::uint8_t ch = platform::readKeyDirect();
  if (ch == 0) platform::readKeyDirect();
  return ch;
}

void clearQuestionRow() {
  platform::gotoXY(questionColumn, questionRow);
  ui::clearToLineEnd();
}

void drawEntryForm() {
  clearQuestionRow();
  ui::writeMenuTitle(31, "Wörterbuch erweitern"_cp);
  ui::useWhiteText();
  ui::useGreenBackground();
  platform::gotoXY(18, 3);
  platform::writeLine("Geben Sie bitte die Vokabeln und Zusätze ein!"_cp);
  platform::gotoXY(24, 5);
  platform::writeLine("(Beenden durch min. eine Leerzeile! )");
  for (std::size_t i = 0; i < fieldLabels.size(); ++i) {
    platform::gotoXY(fieldColumn, fieldRow(i));
    ui::clearToLineEnd();
    // A field typed past column 80 broke onto the row below.
    platform::gotoXY(1, fieldRow(i) + 1);
    ui::clearToLineEnd();
  }
  ui::useWhiteText();
  ui::useGreenBackground();
  for (std::size_t i = 0; i < fieldLabels.size(); ++i) {
    platform::gotoXY(10, fieldRow(i));
    platform::writeLine(fieldLabels[i]);
  }
}

// The five fields of one entry, typed again until the pupil answers J; an
// empty field counts as J (and ends the extension).
std::vector<std::string> enterEntry() {
  for (;;) {
    drawEntryForm();
    std::vector<std::string> fields;
    ui::useYellowText();
    ui::useRedBackground();
    for (std::size_t i = 0; i < fieldLabels.size(); ++i) {
      platform::gotoXY(fieldColumn, fieldRow(i));
      fields.push_back(platform::readLine());
    }
    if (std::ranges::any_of(fields, [](const std::string& f) { return f.empty(); })) return fields;
    clearQuestionRow();
    ui::useYellowText();
    ui::useRedBackground();
    platform::gotoXY(questionColumn, questionRow);
    platform::writeLine("Ist dies alles so richtig? (J/N)");
    if (ui::upperAscii(readDirectKey()) == 'J') return fields;
  }
}

void reportNotWritten(std::string_view file, std::string_view consequence) {
  reportDictionaryProblem(
      joined({"Das Wörterbuch "_cp, file, " kann nicht geschrieben werden (Datenträger voll?)."_cp}), consequence);
}

void leaveEditing() {
  ui::useWhiteText();
  ui::useBlackBackground();
  ui::flushKeyboard();
}

}  // namespace

bool createDictionary(std::string_view name) {
  platform::FileError error = platform::FileError::none;
  return platform::tryReplaceFileSafely(dictionaryFileName(name), "", error);
}

void extendDictionaryScreen() {
  ui::flushKeyboard();
  const std::string file = currentDictionaryFile();
  platform::TextFileRewrite rewrite;
  if (!rewrite.begin(file)) {
    if (rewrite.sourceUnreadable()) {
      reportDictionaryUnreadable();
    } else {
      reportNotWritten(file, "Es ist unverändert geblieben."_cp);
    }
    leaveEditing();
    return;
  }
  ui::clearScreen();
  for (;;) {
    const std::vector<std::string> fields = enterEntry();
    if (std::ranges::any_of(fields, [](const std::string& f) { return f.empty(); })) break;
    if (!rewrite.appendLines(fields)) {
      reportNotWritten(file, "Es ist unverändert geblieben; die neuen Vokabeln sind nicht gespeichert."_cp);
      leaveEditing();
      return;
    }
  }
  if (!rewrite.commit()) {
    reportNotWritten(file, "Es ist unverändert geblieben; die neuen Vokabeln sind nicht gespeichert."_cp);
  }
  leaveEditing();
}

void newDictionaryScreen() {
  ui::flushKeyboard();
  ui::useBlackBackground();
  platform::clearScreen();
  ui::useYellowText();
  ui::useTitleBackground();
  platform::gotoXY(1, 1);
  platform::writeLine("Neues Wörterbuch erstellen"_cp);
  platform::writeLine();
  ui::useWhiteText();
  ui::useGreenBackground();
  platform::writeLine("Die Endung und das Verzeichnis werden automatisch angefügt!"_cp);
  platform::writeLine("Bitte nur den maximal 8 Zeichen langen Namen eingeben...");
  platform::writeLine();
  platform::write("Name: ");
  ui::useYellowText();
  ui::useRedBackground();
  ui::flushKeyboard();
  std::string name;
  for (;;) {
    platform::gotoXY(7, 6);
    name = platform::readLine().substr(0, maxNewNameLength);
    if (isDictionaryName(name)) break;
    // An empty name or one that could name another kind of file: the tone,
    // the typing removed, and a new reading at the same place.
    platform::sound(100);
    platform::delayMs(200);
    platform::noSound();
    ui::useBlackBackground();
    platform::gotoXY(1, 7);
    platform::clearToLineEnd();
    platform::gotoXY(7, 6);
    platform::clearToLineEnd();
    ui::useRedBackground();
  }
  const std::string file = dictionaryFileName(name);
  bool create = true;
  if (platform::fileExists(file)) {
    // Creating never empties a dictionary without the pupil's consent.
    platform::gotoXY(1, 8);
    platform::writeLine(joined({"Das Wörterbuch "_cp, file, " gibt es schon. Überschreiben? (J/N)"_cp}));
    create = ui::upperAscii(readDirectKey()) == 'J';
  }
  if (create && !createDictionary(name)) reportNotWritten(file, {});
  ui::useBlackBackground();
  ui::flushKeyboard();
}

}  // namespace vocabulary
