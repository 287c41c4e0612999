#include "vocabulary/dictionary_editing.h"

#include <algorithm>
#include <array>
#include <vector>

#include "formats/dictionary_layout.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/timing.h"
#include "ui/kit.h"
#include "ui/prompts.h"
#include "ui/store_dialog.h"
#include "vocabulary/dictionary.h"

using namespace platform::literals;

namespace vocabulary {

namespace {

constexpr std::size_t maxNewNameLength = 8;
constexpr int questionRow = 18;
constexpr int questionColumn = 20;
constexpr int fieldColumn = 40;

// The labels of the five fields, in the order of the entry's lines, 30
// characters each, on rows 7 to 15.
constexpr std::array<std::string_view, formats::linesPerEntry> fieldLabels = {
    " lateinische Vokabel  :       ",    " erste Übersetzung    :       "_cp, " zweite Übersetzung   :       "_cp,
    " ergänzender Hinweis  :       "_cp, " Lektionsnummer       :       ",
};
static_assert(std::ranges::all_of(fieldLabels, [](std::string_view l) { return l.size() == 30; }));

int fieldRow(std::size_t field) { return 7 + 2 * static_cast<int>(field); }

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
    if (ui::askYesNo({.flushFirst = false})) return fields;
  }
}

std::string subjectFor(std::string_view file) { return ui::joined({"Das Wörterbuch "_cp, file}); }

void leaveEditing() {
  ui::useWhiteText();
  ui::useBlackBackground();
  ui::flushKeyboard();
}

}  // namespace

bool createDictionary(std::string_view name) {
  const std::string file = dictionaryFileName(name);
  const std::string subject = subjectFor(file);
  return ui::storeContent({file, subject, "Das Wörterbuch ist nicht angelegt."_cp}, "") != ui::Stored::givenUp;
}

void extendDictionaryScreen() {
  ui::flushKeyboard();
  const std::string file = currentDictionaryFile();
  const std::string subject = subjectFor(file);
  if (!platform::fileExists(file)) {
    reportDictionaryUnreadable();
    leaveEditing();
    return;
  }
  // Said before the pupil types anything.
  if (platform::fileWriteProtected(file)) {
    reportDictionaryProblem(ui::joined({subject, " ist schreibgeschützt."_cp}), "Es ist unverändert geblieben."_cp);
    leaveEditing();
    return;
  }
  ui::clearScreen();
  for (;;) {
    const std::vector<std::string> fields = enterEntry();
    if (std::ranges::any_of(fields, [](const std::string& f) { return f.empty(); })) break;
    // Each confirmed entry is stored at once, in one short step: no lock is
    // held while the pupil types the next.
    const ui::Stored stored = ui::storeLines({file, subject, ui::typedWorkKept}, fields);
    if (stored == ui::Stored::givenUp) break;
    if (stored == ui::Stored::afterMessage) ui::clearScreen();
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
  // Only regular files are dictionaries: anything else of that name is in
  // the way and stays, and a protected dictionary is not emptied.
  if (platform::nameUse(file) == platform::NameUse::other) {
    reportDictionaryProblem(ui::joined({"Unter dem Namen ", file, " gibt es schon etwas, das keine Datei ist."}),
                            "Es wurde kein Wörterbuch angelegt."_cp);
    leaveEditing();
    return;
  }
  if (platform::fileWriteProtected(file)) {
    reportDictionaryProblem(ui::joined({subjectFor(file), " ist schreibgeschützt."_cp}),
                            "Es ist unverändert geblieben."_cp);
    leaveEditing();
    return;
  }
  bool create = true;
  if (platform::fileExists(file)) {
    // Creating never empties a dictionary without the pupil's consent.
    platform::gotoXY(1, 8);
    platform::writeLine(ui::joined({"Das Wörterbuch "_cp, file, " gibt es schon. Überschreiben? (J/N)"_cp}));
    create = ui::askYesNo({.flushFirst = false});
  }
  if (create) createDictionary(name);
  ui::useBlackBackground();
  ui::flushKeyboard();
}

}  // namespace vocabulary
