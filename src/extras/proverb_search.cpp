// The proverb search: every matching proverb on a screen of its own.
#include <array>
#include <string>

#include "extras/lexicons.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "ui/kit.h"
#include "ui/prompts.h"

using namespace platform::literals;

namespace extras {

namespace {

constexpr int fieldWidth = 70;
constexpr char blanks39[] = "                                       ";

struct ProverbSearchTexts {
  std::string_view title;
  std::string_view prompt;
};

// The enum value is the index into the table, so its rows have to stand in the order latin,
// german, author, source. A new kind needs its row here as well, or the access runs past the end.
const ProverbSearchTexts& textsOf(ProverbSearch kind) {
  static constexpr std::array<ProverbSearchTexts, 4> texts = {{
      {"Lateinisches Sprichwort im Lexikon suchen", "Bitte geben Sie das lateinische Sprichwort ein: "},
      {"Deutsches Sprichwort im Lexikon suchen", "Bitte geben Sie das deutsche Sprichwort ein: "},
      {"Alle Sprichworte eines Autors suchen", "Bitte geben Sie den Namen des Autors ein: "},
      {"Alle Sprichworte einer Quelle suchen", "Bitte geben Sie den Namen der Quelle ein: "},
  }};
  return texts[static_cast<std::size_t>(kind)];
}

// Title on row 1 and prompt on row 3; the cursor ends on row 5, where the
// search text stands.
void writeSearchHeader(ProverbSearch kind) {
  platform::gotoXY(1, 1);
  ui::useYellowText();
  ui::useTitleBackground();
  platform::writeLine(textsOf(kind).title);
  platform::gotoXY(1, 3);
  ui::useWhiteText();
  ui::useGreenBackground();
  platform::writeLine(textsOf(kind).prompt);
  platform::writeLine();
}

// A label and the field right-aligned in 70 columns: 80 columns, so the
// line end after it leaves one row empty. A longer field is written whole.
void writeField(std::string_view label, std::string_view field) {
  ui::useWhiteText();
  ui::useGreenBackground();
  platform::write(label);
  ui::useYellowText();
  ui::useRedBackground();
  platform::writeLine(ui::rightAligned(field, fieldWidth));
}

// Draws over whatever is on the screen without clearing it, so the caller clears between two
// proverbs. The search text appears as typed, on row 5, where it was entered.
void showProverb(ProverbSearch kind, std::string_view searchText, const ProverbRecord& record) {
  writeSearchHeader(kind);
  platform::writeLine(searchText);
  platform::writeLine();
  platform::writeLine();
  writeField("Lat. Wort:", record.latin);
  writeField("Übers. 1 :"_cp, record.firstTranslation);
  writeField("Übers. 2 :"_cp, record.secondTranslation);
  writeField("Autor    :", record.author);
  writeField("Quelle   :", record.source);
}

// One record on the printer; the lines after the first refused one are
// skipped. True when the printer took every line.
bool printProverb(const ProverbRecord& record) {
  // The empty last line puts a gap between this proverb and the next one on the paper.
  const std::array<std::string, 6> lines = {
      "Lat.Wort: " + record.latin,
      std::string("Übers.1 : "_cp) + record.firstTranslation,
      std::string("Übers.2 : "_cp) + record.secondTranslation,
      "Autor   : " + record.author,
      "Quelle  : " + record.source,
      std::string(),
  };
  for (const std::string& line : lines) {
    if (!platform::writePrinterLine(line)) return false;
  }
  return true;
}

// Row 7 lies two rows below the typed text. Without a match nothing has cleared the screen, so the
// header and the search text still stand above the message.
void writeNotFound(ProverbSearch kind, std::string_view searchText) {
  platform::gotoXY(1, 7);
  ui::useYellowText();
  ui::useRedBackground();
  const std::string text(searchText);
  switch (kind) {
    case ProverbSearch::latin: platform::writeLine("Lateinisches Sprichwort " + text + " wurde nicht gefunden"); break;
    case ProverbSearch::german: platform::writeLine("Deutsches Sprichwort " + text + " wurde nicht gefunden"); break;
    case ProverbSearch::author:
      platform::writeLine(text + " hat anscheinend nichts Kluges gesagt.");
      platform::writeLine("(Will sagen: Nichts von " + text + " gefunden.)");
      break;
    case ProverbSearch::source: platform::writeLine("Aus der Quelle " + text + " wurde nichts gefunden."); break;
  }
}

}  // namespace

// Reads the lexicon once from start to end and stops at each match until the page prompt returns.
// Records are not collected, so a match is gone from memory once the next one is read.
void searchProverbs(ProverbSearch kind) {
  ui::flushKeyboard();
  ui::clearScreen();
  writeSearchHeader(kind);
  const std::string searchText = platform::readLine();
  // Folded once for the whole search, because nextProverbMatches expects it that way. The text as
  // typed is kept for the display and the messages.
  const std::string upperSearch = ui::upperGerman(searchText);

  platform::TextFile file;
  file.openRead(proverbFileName);
  bool shown = false;
  bool printed = false;
  // Set anew by each printout, so it tells only about the last one. It is looked at only when
  // printed is true, which makes the starting value harmless.
  bool lastPrintoutComplete = true;
  ProverbRecord record;
  do {
    // In a do-while loop, continue jumps to the condition, so the end of the file is tested after
    // a record without a match too.
    if (!nextProverbMatches(file, kind, upperSearch, record)) continue;
    shown = true;
    showProverb(kind, searchText, record);
    // D prints the proverb at once; 0 is read over.
    ui::pagePrompt({.gap = std::string_view(blanks39),
                    .rightText = "Drucken mit D",
                    .printNow =
                        [&] {
                          // Prints the proverb on the screen: record is refilled only after
                          // pagePrompt has returned. Pressing D twice prints it twice.
                          lastPrintoutComplete = printProverb(record);
                          printed = true;
                        },
                    .ignoredKeys = "0"});
    ui::clearScreen();
  } while (!file.eof());

  // The page is ejected once for the whole search, not per proverb. If the first printout was
  // refused and a later one went through, it is still ejected; if the last one was refused,
  // nothing more is sent.
  if (printed && lastPrintoutComplete) {
    platform::writeFormFeed();
    platform::writePrinterLine({});
  }
  if (!shown) {
    writeNotFound(kind, searchText);
    ui::waitForAnyKey();
  }
  file.close();
  ui::useBlackBackground();
  ui::useBlackText();
  ui::flushKeyboard();
}

}  // namespace extras
