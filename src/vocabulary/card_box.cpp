#include "vocabulary/card_box.h"

#include <algorithm>
#include <limits>
#include <utility>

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

// The Latin word and first translation of the first `entries` entries of
// the current dictionary; false when it cannot be read.
struct WordKey {
  std::string latin;
  std::string translation1;
};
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

// The choice's state of a card the quiz cannot ask by its number.
constexpr CardState notAsked{formats::cardBoxCount, std::numeric_limits<DayNumber>::max()};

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
  const DayNumber day = today();
  for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
    WordKey& key = keys[static_cast<std::size_t>(i)];
    const auto [where, added] =
        box.index_.try_emplace(formats::cardKey(key.latin, key.translation1), static_cast<int>(box.cards_.size()));
    if (!added) continue;  // the same word twice in the dictionary is one card
    box.cards_.push_back({std::move(key.latin), std::move(key.translation1), i + 1, newCard(day)});
  }
  const formats::CardBoxContent content = formats::parseCardBox(readCardBoxLines(box.fileName_));
  box.takeStored(content.records);
  if (content.badRecords > 0) {
    const std::string first =
        joined({"Der Karteikasten "_cp, box.fileName_, " ist beschädigt oder kein Karteikasten."_cp});
    const std::string second = content.badRecords == 1
                                   ? std::string("1 Eintrag ist unlesbar; dieses Wort beginnt neu in Fach 1.")
                                   : joined({std::to_string(content.badRecords),
                                             " Einträge sind unlesbar; diese Wörter beginnen neu in Fach 1."_cp});
    showNotice({first, second, "Beim nächsten Speichern wird die Datei sauber neu geschrieben."_cp});
  }
  return box;
}

void CardBox::takeStored(const std::vector<formats::CardRecord>& records) {
  for (const formats::CardRecord& r : records) {
    const auto found = index_.find(formats::cardKey(r.latin, r.translation1));
    if (found != index_.end()) cards_[static_cast<std::size_t>(found->second)].state = {r.box, r.due};
  }
  states_.clear();
  states_.reserve(cards_.size());
  for (const Card& c : cards_) states_.push_back(c.entry > 0 ? c.state : notAsked);
}

int CardBox::nextDueEntry() {
  if (!active_ || cards_.empty()) return 0;
  const int chosen = chooseDueCard(states_, today(), lastAsked_, [](int range) {
    platform::randomize();
    return platform::random(range);
  });
  if (chosen < 0) return 0;
  return cards_[static_cast<std::size_t>(chosen)].entry;
}

int CardBox::cardOf(const VocabEntry& entry) {
  const auto [where, added] =
      index_.try_emplace(formats::cardKey(entry.latin, entry.translation1), static_cast<int>(cards_.size()));
  if (added) {
    // A word the dictionary got while the quiz runs: it is stored, but asked
    // only by chance.
    cards_.push_back({entry.latin, entry.translation1, 0, newCard(today())});
    states_.push_back(notAsked);
  }
  return where->second;
}

void CardBox::answeredRight(const VocabEntry& entry, int attempt) {
  record(entry, attempt <= 1 ? CardAnswer::rightAtFirstAttempt : CardAnswer::rightLater);
}

void CardBox::failedThreeTimes(const VocabEntry& entry) { record(entry, CardAnswer::failed); }

void CardBox::record(const VocabEntry& entry, CardAnswer answer) {
  if (!active_) return;
  const int card = cardOf(entry);
  Card& c = cards_[static_cast<std::size_t>(card)];
  c.state = afterAnswer(c.state, answer, today());
  if (c.entry > 0) states_[static_cast<std::size_t>(card)] = c.state;
  lastAsked_ = card;
  if (std::ranges::find(changed_, card) == changed_.end()) changed_.push_back(card);
  store();
}

void CardBox::store() {
  // The words of the dictionary as it is now: another copy may have
  // extended it, and words no longer in it are dropped.
  std::vector<WordKey> keys;
  const EntryCount now = countEntries();
  if (!now.opened || !readWordKeys(now.entries, keys)) {
    keys.clear();
    for (const Card& c : cards_) keys.push_back({c.latin, c.translation1});
  }
  std::vector<formats::CardRecord> stored;
  auto update = [&](std::string_view old) {
    // What is on disk (another copy may have stored since), with the words
    // answered here on top.
    std::unordered_map<std::string, formats::CardRecord> records;
    for (formats::CardRecord& r : formats::parseCardBox(old).records) {
      records.insert_or_assign(formats::cardKey(r.latin, r.translation1), std::move(r));
    }
    for (int changed : changed_) {
      const Card& c = cards_[static_cast<std::size_t>(changed)];
      records.insert_or_assign(formats::cardKey(c.latin, c.translation1),
                               formats::CardRecord{c.latin, c.translation1, c.state.box, c.state.due});
    }
    stored.clear();
    for (const WordKey& key : keys) {
      const auto found = records.find(formats::cardKey(key.latin, key.translation1));
      if (found == records.end()) continue;
      stored.push_back(std::move(found->second));
      records.erase(found);  // a word twice in the dictionary is stored once
    }
    return formats::cardBoxBytes(stored);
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
    changed_.clear();
    takeStored(stored);
    storeProblemTold_ = false;
    return;
  }
  // The quiz goes on; the boxes of this quiz are stored with the next answer
  // that can be stored. Told once until a store succeeds again.
  if (storeProblemTold_) return;
  storeProblemTold_ = true;
  const ui::StoreMessage message = ui::storeFailureMessage(joined({"Der Karteikasten ", fileName_}), failure);
  showNotice({message.first, message.second,
              "Die Abfrage geht weiter; nach der nächsten Antwort wird wieder gespeichert."_cp});
}

}  // namespace vocabulary
