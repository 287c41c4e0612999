/*
 * Builds and shows the declension and conjugation tables. The heading chosen in the menus reaches
 * the two show functions through the shared tableHeading; they draw the labels, turn the heading
 * into a record key, read that record and draw its cells, or a message when it is missing, and
 * last the remark. The label and cell functions only build lists of texts; in each table both take
 * their rows from the same function, which keeps a label level with its cells.
 */
#include "formtables/form_tables.h"

#include "formats/scramble_key.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "ui/graphics_screen.h"
#include "ui/kit.h"
#include "ui/program_state.h"

using namespace platform::literals;

namespace formtables {

std::string tableHeading;
// Stands after tableHeading so that the string is constructed before the object whose callback
// clears it.
const ui::ProgramStateReset resetTableHeading{[] { tableHeading.clear(); }};

namespace {

using platform::Font;
using namespace ui::placement;

constexpr int lightCyan = 11, red = 4, green = 2, yellow = 14, magenta = 5, cyan = 3, lightRed = 12;

constexpr std::string_view learningFileName = "lernen.lat";
constexpr std::string_view remark = "Ohne Gewähr!"_cp;

struct HeadingKey {
  std::string_view heading;
  std::string_view key;
};
// The headings are compared byte for byte, padding included. One that does not match is only
// trimmed, which gives the right key for all but two: "gem.Deklination" is not the key
// "g-Deklination", nor "kons. Deklination" the key "k-Deklination".
constexpr HeadingKey headingKeys[] = {
    {"  o-Deklination  ", "o-Deklination"},   {"  a-Deklination  ", "a-Deklination"},
    {"kons. Deklination", "k-Deklination"},   {"  i-Deklination  ", "i-Deklination"},
    {" gem.Deklination ", "g-Deklination"},   {"  u-Deklination  ", "u-Deklination"},
    {"  e-Deklination  ", "e-Deklination"},   {"     Präsens     "_cp, "Präsens"_cp},
    {"    Imperfekt    ", "Imperfekt"},       {"     Perfekt     ", "Perfekt"},
    {" Plusquamperfekt ", "Plusquamperfekt"}, {"     Futur 1     ", "Futur 1"},
    {"     Futur 2     ", "Futur 2"},
};

int maxX() { return platform::getMaxX(); }
int maxY() { return platform::getMaxY(); }

// Rows of the declension table: k * (maxY div 6) - 40 for k = 2 to 6.
int declensionRow(int k) { return k * (maxY() / 6) - 40; }
// Rows of the conjugation table: active k = 2 to 4, passive k = 5 to 7.
int conjugationRow(int k) { return k <= 4 ? k * (maxY() / 7) - 20 : k * (maxY() / 7) - 10; }

void draw(const std::vector<ui::GraphicsText>& texts) {
  for (const ui::GraphicsText& text : texts) ui::drawGraphicsText(text);
}

// The cells of a record, or in their place the message that lernen.lat
// lacks it.
void drawCells(const LearningRecord& record, const std::vector<ui::GraphicsText>& cells) {
  if (record.found) {
    draw(cells);
  } else {
    ui::drawGraphicsText(missingRecordMessage());
  }
}

}  // namespace

std::string recordKeyForHeading(std::string_view heading) {
  for (const HeadingKey& entry : headingKeys) {
    if (entry.heading == heading) return std::string(entry.key);
  }
  // An empty or blank heading gives an empty key. In "  abc " the first character is at 2 and the
  // last at 4, so 4 - 2 + 1 = 3 characters are kept.
  const auto first = heading.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(heading.substr(first, heading.find_last_not_of(' ') - first + 1));
}

LearningRecord loadLearningRecord(std::string_view key) {
  LearningRecord record;
  platform::TextFile file;
  file.openRead(learningFileName);
  // The blank keeps the loop from taking the unread record for a match when the key is empty. If
  // the key itself is one blank, the loop does not start, and readAny leaves the record not found.
  record.lines[0].assign(1, ' ');
  bool readAny = false;
  while (!file.eof() && record.lines[0] != key) {
    // All 26 lines are read before the key is compared, so the file must consist of whole records;
    // a line too few or too many shifts the keys of the records after it.
    for (std::string& line : record.lines) line = ui::readScrambledLine(file, formats::scrambleKey);
    readAny = true;
  }
  file.close();
  // The loop also ends at the end of the file, perhaps on the very record sought, so the key is
  // compared once more.
  record.found = readAny && record.lines[0] == key;
  if (!record.found) record.lines = {};
  return record;
}

std::vector<ui::GraphicsText> declensionLabels(std::string_view heading) {
  std::vector<ui::GraphicsText> texts = {
      {heading, lightCyan, Font::sansSerif, 3, horizontal, centred, middle, maxX() / 2, 15},
      {"Singular", red, Font::sansSerif, 3, horizontal, centred, middle, maxX() / 3, 55},
      {"Plural", red, Font::sansSerif, 3, horizontal, centred, middle, 2 * (maxX() / 3), 55},
  };
  constexpr std::string_view cases[] = {"Nominativ", "Genitiv", "Dativ", "Akkussativ", "Ablativ"};
  // If maxY() is 479, the step is 479 / 6 = 79 and the rows are 118, 197, 276, 355 and 434.
  for (int k = 2; k <= 6; ++k) {
    texts.push_back({cases[k - 2], green, Font::small, 7, horizontal, left, bottom, 10, declensionRow(k)});
  }
  return texts;
}

std::vector<ui::GraphicsText> declensionCells(const LearningRecord& record) {
  std::vector<ui::GraphicsText> texts;
  for (int k = 2; k <= 6; ++k) {
    texts.push_back({record.lines[static_cast<std::size_t>(k - 1)], yellow, Font::small, 7, horizontal, left, bottom,
                     maxX() / 3 - 30, declensionRow(k)});
  }
  for (int k = 2; k <= 6; ++k) {
    texts.push_back({record.lines[static_cast<std::size_t>(k + 4)], yellow, Font::small, 7, horizontal, left, bottom,
                     2 * (maxX() / 3) - 30, declensionRow(k)});
  }
  return texts;
}

ui::GraphicsText declensionRemark() {
  return {remark, cyan, Font::gothic, 4, vertical, centred, middle, 3 * (maxX() / 3) - 60, 4 * (maxY() / 6) - 40};
}

std::vector<ui::GraphicsText> conjugationLabels(std::string_view heading) {
  // If maxX() is 639, sixth is 106: the number headings stand at 232, 328, 434 and 530, the mode
  // headings at 287 and 488, near the middle of their pairs.
  const int sixth = maxX() / 6;
  std::vector<ui::GraphicsText> texts = {
      {heading, lightCyan, Font::sansSerif, 3, horizontal, left, middle, 0, 15},
      {"Singular", red, Font::sansSerif, 3, horizontal, centred, middle, 2 * sixth + 20, 65},
      {"Plural", red, Font::sansSerif, 3, horizontal, centred, middle, 3 * sixth + 10, 65},
      {"Singular", red, Font::sansSerif, 3, horizontal, centred, middle, 4 * sixth + 10, 65},
      {"Plural", red, Font::sansSerif, 3, horizontal, centred, middle, 5 * sixth, 65},
      {"Indikativ", magenta, Font::sansSerif, 3, horizontal, centred, middle, 2 * sixth + 75, 40},
      {"Konjunktiv", magenta, Font::sansSerif, 3, horizontal, centred, middle, 3 * sixth + 170, 40},
  };
  constexpr std::string_view persons[] = {"1.Person Aktiv",  "2.Person Aktiv",  "3.Person Aktiv",
                                          "1.Person Passiv", "2.Person Passiv", "3.Person Passiv"};
  for (int k = 2; k <= 7; ++k) {
    texts.push_back({persons[k - 2], green, Font::small, 7, horizontal, left, bottom, 0, conjugationRow(k)});
  }
  return texts;
}

std::vector<ui::GraphicsText> conjugationCells(const LearningRecord& record) {
  const int sixth = maxX() / 6;
  // Blocks of three lines from line 2: the column of their mode and number,
  // and the first row of their voice.
  const struct {
    int x;
    int firstRow;
  } blocks[] = {
      {2 * sixth - 30, 2}, {3 * sixth - 30, 2}, {2 * sixth - 30, 5}, {3 * sixth - 30, 5},
      {4 * sixth - 40, 2}, {5 * sixth - 40, 2}, {4 * sixth - 40, 5}, {5 * sixth - 40, 5},
  };
  std::vector<ui::GraphicsText> texts;
  std::size_t line = 1;
  for (const auto& block : blocks) {
    for (int person = 0; person < 3; ++person, ++line) {
      texts.push_back({record.lines[line], yellow, Font::small, 6, horizontal, left, bottom, block.x,
                       conjugationRow(block.firstRow + person)});
    }
  }
  return texts;
}

ui::GraphicsText conjugationRemark() {
  return {remark, cyan, Font::gothic, 4, vertical, centred, middle, 3 * (maxX() / 3) - 20, 4 * (maxY() / 6) - 40};
}

ui::GraphicsText missingRecordMessage() {
  return {"Diese Tabelle fehlt in lernen.lat.",
          lightRed,
          Font::triplex,
          2,
          horizontal,
          centred,
          middle,
          maxX() / 2,
          maxY() / 2};
}

void showDeclensionTable() {
  ui::flushKeyboard();
  const platform::TextSettings saved = ui::beginGraphicsScreen();
  draw(declensionLabels(tableHeading));
  const LearningRecord record = loadLearningRecord(recordKeyForHeading(tableHeading));
  drawCells(record, declensionCells(record));
  ui::drawGraphicsText(declensionRemark());
  ui::endGraphicsScreen(saved);
}

void showConjugationTable() {
  ui::flushKeyboard();
  const platform::TextSettings saved = ui::beginGraphicsScreen();
  draw(conjugationLabels(tableHeading));
  const LearningRecord record = loadLearningRecord(recordKeyForHeading(tableHeading));
  // conjugationCells also runs for a missing record, on empty lines; drawCells then drops its
  // texts.
  drawCells(record, conjugationCells(record));
  ui::drawGraphicsText(conjugationRemark());
  ui::endGraphicsScreen(saved);
}

}  // namespace formtables
