#include "declension/declension_exercise.h"

#include "declension/form_question.h"
#include "declension/noun_record.h"
#include "platform/console.h"
#include "ui/kit.h"

using namespace platform::literals;

namespace declension {

// Singular fills 0 to 4 and plural 5 to 9. With 22 characters and the blank after them, the answer
// starts at column 24.
const std::array<std::string_view, 10> declensionLabels = {
    "Nominativ Singular:   ", "Genitiv Singular:     ", "Dativ Singular:       ", "Akkussativ Singular:  ",
    "Ablativ Singular:     ", "Nominativ Plural:     ", "Genitiv Plural:       ", "Dativ Plural:         ",
    "Akkussativ Plural:    ", "Ablativ Plural:       ",
};

namespace {

constexpr int firstFormRow = 6;

void writeExerciseHeader() {
  platform::gotoXY(31, 1);
  ui::useYellowText();
  ui::useRedBackground();
  platform::writeLine("Deklinationen üben"_cp);
  platform::gotoXY(1, 3);
  ui::useWhiteText();
  platform::writeLine("Bitten geben Sie nun die");
  platform::gotoXY(1, 4);
  platform::write("Formen von ");
  ui::useYellowText();
  ui::useTitleBackground();
  platform::write(nounRecord.lines[0]);
  ui::useWhiteText();
  ui::useRedBackground();
  platform::writeLine(" ein.");
}

}  // namespace

void runDeclensionExercise() {
  ui::flushKeyboard();
  ui::clearScreen();
  // Has to precede the header, which prints the record's first line as the word to decline.
  loadNounRecord();
  removeInterrogativeMarker();
  writeExerciseHeader();
  for (int i = 0; i < static_cast<int>(formCount); ++i) {
    const auto index = static_cast<std::size_t>(i);
    // Form 0 stands in row 6 and form 9 in row 24, with a free row between forms.
    askForm({.row = firstFormRow + 2 * i,
             .label = declensionLabels[index],
             .storedForm = nounRecord.lines[index],
             .formSlot = i,
             .plural = i >= 5});
  }
  ui::flushKeyboard();
}

}  // namespace declension
