#include "vocabulary/card_box.h"

#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/run_options.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "ui/kit.h"
#include "ui/store_dialog.h"

using namespace platform::literals;

namespace vocabulary {

namespace {

DayNumber today() {
  const platform::DateTime now = platform::now();
  return formats::dayNumber(now.year, now.month, now.day);
}

int drawBelow(int range) {
  platform::randomize();
  return platform::random(range);
}

// The Latin word and first translation of the first `entries` entries of
// the current dictionary; false when it cannot be read.
bool readWordKeys(std::uint16_t entries, std::vector<WordKey>& keys) {
  platform::TextFile file;
  if (!file.tryOpenRead(currentDictionaryFile())) return false;
  keys.clear();
  keys.reserve(entries);
  for (int i = 0; i < entries; ++i) {
    VocabEntry entry = readEntry(file);
    keys.push_back({std::move(entry.latin), std::move(entry.translation1)});
  }
  file.close();
  return true;
}

// The card box's lines as the program reads text files; empty when it is
// missing, unreadable or no regular file (a FIFO would never end).
std::vector<std::string> readCardBoxLines(const std::string& fileName) {
  std::vector<std::string> lines;
  if (platform::nameUse(fileName) != platform::NameUse::regularFile) return lines;
  platform::TextFile file;
  if (!file.tryOpenRead(fileName)) return lines;
  while (!file.eof()) lines.push_back(file.readLine());
  file.close();
  return lines;
}

// A notice of the card box on a screen of its own, until a key is pressed;
// the screen is left cleared.
void showNotice(std::initializer_list<std::string_view> lines) {
  ui::useWhiteText();
  ui::clearScreen();
  ui::useYellowText();
  ui::useRedBackground();
  int row = 3;
  for (std::string_view line : lines) {
    if (line.empty()) continue;
    ui::writeAt(1, row, line);
    ++row;
  }
  ui::useWhiteText();
  ui::useGreenBackground();
  ui::writeAt(1, row + 1, "Weiter mit einer beliebigen Taste ...");
  ui::useBlackBackground();
  ui::flushKeyboard();
  platform::waitForKeyPress();
  ui::flushKeyboard();
  ui::clearScreen();
}

void tellDamaged(const std::string& fileName, std::size_t badRecords) {
  const std::string first =
      ui::joined({"Der Karteikasten "_cp, fileName, " ist beschädigt oder kein Karteikasten."_cp});
  const std::string second = badRecords == 1
                                 ? std::string("1 Eintrag ist unlesbar; dieses Wort beginnt neu in Fach 1.")
                                 : ui::joined({std::to_string(badRecords),
                                               " Einträge sind unlesbar; diese Wörter beginnen neu in Fach 1."_cp});
  showNotice({first, second, "Beim nächsten Speichern wird die Datei sauber neu geschrieben."_cp});
}

}  // namespace

std::string cardBoxFileName(std::string_view dictionaryName) {
  return std::string(dictionaryName) + std::string(formats::cardBoxExtension);
}

CardBox CardBox::open(std::uint16_t entries) {
  CardBox box;
  if (!platform::runOptions().cardBox) return box;
  std::vector<WordKey> keys;
  if (!readWordKeys(entries, keys)) return box;
  box.active_ = true;
  box.fileName_ = cardBoxFileName(currentDictionary);
  box.cards_ = CardSet(std::move(keys), today());
  const formats::CardBoxContent content = formats::parseCardBox(readCardBoxLines(box.fileName_));
  box.cards_.takeStored(content.records);
  if (content.badRecords > 0) tellDamaged(box.fileName_, content.badRecords);
  return box;
}

int CardBox::nextDueEntry() {
  if (!active_ || cards_.empty()) return 0;
  return cards_.nextDueEntry(today(), drawBelow);
}

void CardBox::answeredRight(const VocabEntry& entry, int attempt) {
  record(entry, attempt <= 1 ? CardAnswer::rightAtFirstAttempt : CardAnswer::rightLater);
}

void CardBox::failedThreeTimes(const VocabEntry& entry) { record(entry, CardAnswer::failed); }

void CardBox::record(const VocabEntry& entry, CardAnswer answer) {
  if (!active_ || cards_.empty()) return;
  cards_.answer(entry.latin, entry.translation1, answer, today());
  // The words of the dictionary as it is now: another copy may have
  // extended it, and words no longer in it are dropped. A dictionary gone
  // meanwhile ends the quiz at the next word; the answers stay unstored.
  std::vector<WordKey> keys;
  const EntryCount now = countEntries();
  if (!now.opened || !readWordKeys(now.entries, keys)) return;
  std::vector<formats::CardRecord> merged;
  auto update = [&](std::string_view old) {
    merged = cards_.merged(old, keys);
    return formats::cardBoxBytes(merged);
  };
  platform::StoreFailure failure;
  bool ok = platform::tryUpdateFileSafely(fileName_, update, failure, ui::quietLockWaitMs);
  if (!ok && failure.problem == platform::StoreProblem::busy) {
    ui::useYellowText();
    ui::useRedBackground();
    ui::writeAt(1, 25, ui::storeWaitingMessage(fileName_));
    ui::useBlackBackground();
    platform::showScreenNow();
    failure = {};
    ok = platform::tryUpdateFileSafely(fileName_, update, failure, platform::storeLockWaitMs - ui::quietLockWaitMs);
  }
  if (ok) {
    cards_.stored(merged);
    storeProblemTold_ = false;
    return;
  }
  // The quiz goes on; the boxes of this quiz are stored with the next answer
  // that can be stored. Told once until a store succeeds again.
  if (storeProblemTold_) return;
  storeProblemTold_ = true;
  const ui::StoreMessage message = ui::storeFailureMessage(ui::joined({"Der Karteikasten ", fileName_}), failure);
  showNotice({message.first, message.second,
              "Die Abfrage geht weiter; nach der nächsten Antwort wird wieder gespeichert."_cp});
}

}  // namespace vocabulary
