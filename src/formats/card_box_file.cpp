/*
 * Turns the text of a card box into records and back, working on whole contents in memory.
 * cardBoxLines splits the bytes into lines, and parseCardBox takes them in groups of four, checks
 * box and date and keeps the first valid record of each word. cardBoxBytes writes the same four
 * lines per record. Due dates are day numbers in memory and text in the file, converted by
 * parseDate and formatDate.
 */
#include "formats/card_box_file.h"

#include <map>

namespace formats {

namespace {

constexpr std::size_t maxLineLength = 255;
constexpr char ctrlZ = 26;

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must be 1 to 12, as it indexes the table; parseDate tests it before calling.
  return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// The digits of text[from, from + count) as a number, or -1.
int digitsAt(std::string_view text, std::size_t from, std::size_t count) {
  int value = 0;
  // The range must lie within text, since nothing is tested here.
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::optional<int> parseBox(std::string_view text) {
  if (text.size() != 1 || text[0] < '1' || text[0] > '0' + cardBoxCount) return std::nullopt;
  return text[0] - '0';
}

}  // namespace

// Days from the civil calendar (proleptic Gregorian).
DayNumber dayNumber(int year, int month, int day) {
  // Years are counted from March, which puts the leap day at the end of a year. 1970-01-01 becomes
  // year 1969, era 4, year 369 of the era and day 306 of the year; that makes 584388 + 135080
  // days, and subtracting 719468 gives 0.
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

std::optional<DayNumber> parseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const int year = digitsAt(text, 0, 4);
  const int month = digitsAt(text, 5, 2);
  const int day = digitsAt(text, 8, 2);
  // The -1 of digitsAt fails these lower bounds too. The month is tested before daysInMonth uses
  // it.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
  return dayNumber(year, month, day);
}

std::string formatDate(DayNumber day) {
  const int z = day + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int dayOfEra = z - era * 146097;
  // Takes the leap days out before dividing by 365: day 135080 of an era loses 92, regains 3 and
  // gives year 369.
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int mp = (5 * dayOfYear + 2) / 153;
  const int dayOfMonth = dayOfYear - (153 * mp + 2) / 5 + 1;
  const int month = mp + (mp < 10 ? 3 : -9);
  const int year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  auto padded = [](int value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
  };
  // The widths are minimums: a year above 9999 gets five digits, which parseDate refuses.
  return padded(year, 4) + "-" + padded(month, 2) + "-" + padded(dayOfMonth, 2);
}

std::vector<std::string> cardBoxLines(std::string_view bytes) {
  if (const auto mark = bytes.find(ctrlZ); mark != std::string_view::npos) bytes = bytes.substr(0, mark);
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const auto end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Cut after the CR is gone, so a line of exactly 255 characters before CR LF stays whole.
    lines.emplace_back(line.substr(0, maxLineLength));
  }
  return lines;
}

CardBoxContent parseCardBox(const std::vector<std::string>& lines) {
  CardBoxContent content;
  std::map<std::string, int> seen;  // the one hash table type of the card box
  std::size_t i = 0;
  for (; i + 4 <= lines.size(); i += 4) {
    const auto box = parseBox(lines[i + 2]);
    const auto due = parseDate(lines[i + 3]);
    // The word is entered only when box and date are valid. A broken record therefore does not
    // block a later good one for the same word.
    if (!box || !due || !seen.try_emplace(cardKey(lines[i], lines[i + 1]), 0).second) {
      ++content.badRecords;
      continue;
    }
    content.records.push_back({lines[i], lines[i + 1], *box, *due});
  }
  // One to three lines left over count as one bad record: 10 lines are two groups and one bad
  // rest.
  if (i < lines.size()) ++content.badRecords;
  return content;
}

std::string cardBoxBytes(const std::vector<CardRecord>& records) {
  std::string bytes;
  for (const CardRecord& record : records) {
    // The texts must hold no line end, because the reader finds records only by counting four
    // lines.
    bytes += record.latin + "\r\n" + record.translation1 + "\r\n" + std::to_string(record.box) + "\r\n" +
             formatDate(record.due) + "\r\n";
  }
  return bytes;
}

std::string cardKey(std::string_view latin, std::string_view translation1) {
  std::string key(latin);
  // The separator keeps ab with c apart from a with bc.
  key += '\n';  // no line holds a line end
  key += translation1;
  return key;
}

}  // namespace formats
