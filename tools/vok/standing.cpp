/*
 * Joins a dictionary with its card box and tallies the words per lesson and in total, then renders
 * the tally as a terminal table or as CSV rows. boxStanding does the join and the counting;
 * standingTable and standingCsv only format the Standing it returns. Each entry is counted twice
 * through count, once for its lesson and once for the total, so the total row equals the sum of
 * the lesson rows.
 */
#include "vok/standing.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "formats/dictionary_layout.h"
#include "platform/cp437.h"
#include "vok/vok.h"

namespace vok {

namespace {

void count(BoxCounts& counts, const formats::CardRecord* card, formats::DayNumber today) {
  ++counts.words;
  // Boxes are numbered from 1 and the array from 0, so a card in box 3 raises boxes[2].
  const int box = card ? card->box : 1;
  ++counts.boxes[static_cast<std::size_t>(box - 1)];
  if (!card || card->due <= today) ++counts.dueToday;
}

std::string rightAligned(const std::string& text, std::size_t width) {
  // The width counts characters; the umlauts of the heading take two bytes.
  std::size_t characters = 0;
  // UTF-8 continuation bytes (10xxxxxx) are not counted: "Wörter" has 7 bytes but 6 characters, so
  // width 8 gives it two blanks.
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80 ? 1 : 0;
  return characters >= width ? text : std::string(width - characters, ' ') + text;
}

std::string csvCell(const std::string& text) {
  // The formula guard comes before the quoting, so that its apostrophe lands inside the quotes:
  // =a,b becomes "'=a,b".
  std::string safe = spreadsheetSafe(text);
  if (safe.find_first_of(",\"\r\n") == std::string::npos) return safe;
  std::string quoted = "\"";
  for (char c : safe) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string germanDate(formats::DayNumber day) {
  // Cuts the parts out of year-month-day by position: 2024-03-09 becomes 09.03.2024.
  const std::string iso = formats::formatDate(day);
  return iso.substr(8, 2) + "." + iso.substr(5, 2) + "." + iso.substr(0, 4);
}

}  // namespace

Standing boxStanding(std::string_view dictionaryBytes, std::optional<std::string_view> cardBoxBytes,
                     formats::DayNumber today) {
  Standing standing;
  std::unordered_map<std::string, formats::CardRecord> cards;
  if (cardBoxBytes) {
    formats::CardBoxContent content = formats::parseCardBox(*cardBoxBytes);
    standing.badRecords = content.badRecords;
    // emplace keeps the first record when two share a key.
    for (formats::CardRecord& r : content.records) cards.emplace(formats::cardKey(r.latin, r.translation1), r);
  }
  std::vector<std::string> lines = formats::cardBoxLines(dictionaryBytes);
  // Integer division drops an incomplete last entry, so the loop can read all five lines of each:
  // 13 lines become 10.
  lines.resize(std::min(lines.size(), formats::maxDictionaryLines) / formats::linesPerEntry * formats::linesPerEntry);
  std::vector<BoxCounts> lessons;
  std::map<std::string, std::size_t> lessonIndex;
  for (std::size_t i = 0; i < lines.size(); i += formats::linesPerEntry) {
    using formats::DictionaryLine;
    const std::string lesson = platform::cp437::toUtf8(lines[formats::lineOfEntry(i, DictionaryLine::lesson)]);
    // The map holds positions, not pointers, because lessons may reallocate as it grows.
    auto [where, added] = lessonIndex.try_emplace(lesson, lessons.size());
    if (added) lessons.push_back({lesson, 0, {}, 0});
    const auto card = cards.find(formats::cardKey(lines[formats::lineOfEntry(i, DictionaryLine::latin)],
                                                  lines[formats::lineOfEntry(i, DictionaryLine::translation1)]));
    const formats::CardRecord* record = card == cards.end() ? nullptr : &card->second;
    count(lessons[where->second], record, today);
    count(standing.total, record, today);
  }
  // Two lessons that are not numbers compare equal, and the stable sort leaves them in order of
  // first appearance. validLesson admits at most four digits, which keeps std::stoi from throwing.
  std::stable_sort(lessons.begin(), lessons.end(), [](const BoxCounts& a, const BoxCounts& b) {
    const bool aNumber = validLesson(a.lesson);
    const bool bNumber = validLesson(b.lesson);
    if (aNumber != bNumber) return aNumber;
    return aNumber && std::stoi(a.lesson) < std::stoi(b.lesson);
  });
  standing.lessons = std::move(lessons);
  standing.total.lesson = "zusammen";
  return standing;
}

std::string standingTable(std::string_view file, const Standing& standing, formats::DayNumber today) {
  std::string out = std::string(file) + ", Stand am " + germanDate(today) + ":\n";
  auto row = [&out](const std::vector<std::string>& cells) {
    static constexpr std::size_t widths[] = {10, 8, 8, 8, 8, 8, 8, 14};
    for (std::size_t k = 0; k < cells.size(); ++k) out += rightAligned(cells[k], widths[k]);
    out += "\n";
  };
  row({"Lektion", "Wörter", "Fach 1", "Fach 2", "Fach 3", "Fach 4", "Fach 5", "heute fällig"});
  auto numbers = [&row](const BoxCounts& counts) {
    std::vector<std::string> cells = {counts.lesson, germanNumber(counts.words)};
    for (std::size_t box : counts.boxes) cells.push_back(germanNumber(box));
    cells.push_back(germanNumber(counts.dueToday));
    row(cells);
  };
  for (const BoxCounts& lesson : standing.lessons) numbers(lesson);
  numbers(standing.total);
  return out;
}

std::string standingCsvHeader() { return "Datei,Lektion,Wörter,Fach 1,Fach 2,Fach 3,Fach 4,Fach 5,heute fällig\r\n"; }

std::string standingCsv(std::string_view file, const Standing& standing) {
  std::string out;
  auto row = [&](const BoxCounts& counts) {
    // Counts go out as bare digits, without the grouping dots of the table, which a spreadsheet
    // could take for decimal points.
    out += csvCell(std::string(file)) + "," + csvCell(counts.lesson) + "," + std::to_string(counts.words);
    for (std::size_t box : counts.boxes) out += "," + std::to_string(box);
    out += "," + std::to_string(counts.dueToday) + "\r\n";
  };
  for (const BoxCounts& lesson : standing.lessons) row(lesson);
  row(standing.total);
  return out;
}

}  // namespace vok
