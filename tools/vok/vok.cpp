#include "vok/vok.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "platform/cp437.h"

namespace vok {

namespace {

using platform::cp437::ControlMode;

constexpr std::size_t maxLineLength = 255;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// Lower case for ASCII letters and the German umlauts, for comparing names.
std::string folded(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = platform::cp437::decodeUtf8(utf8, pos);
    if (cp >= 'A' && cp <= 'Z') cp = cp - 'A' + 'a';
    if (cp == U'Ä') cp = U'ä';
    if (cp == U'Ö') cp = U'ö';
    if (cp == U'Ü') cp = U'ü';
    platform::cp437::appendUtf8(out, cp);
  }
  return out;
}

std::string lineText(int line) { return "Zeile " + std::to_string(line); }

std::string codePointName(char32_t cp) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (int shift = 12; shift >= 0; shift -= 4) hex += digits[(cp >> shift) & 0xF];
  if (cp > 0xFFFF) hex = std::string(1, digits[(cp >> 16) & 0xF]) + hex;
  std::string shown;
  platform::cp437::appendUtf8(shown, cp);
  return "„" + shown + "“ (U+" + hex + ")";
}

// The nearest text of code page 437 for a character it lacks: the letter
// without its accent, macron or breve, or a plain sign for typographic ones.
std::string_view nearestText(char32_t cp) {
  struct Replacement {
    char32_t from;
    std::string_view to;
  };
  static constexpr Replacement table[] = {
      {U'À', "A"},   {U'Á', "A"},  {U'Â', "A"},   {U'Ã', "A"},      {U'Ā', "A"},      {U'Ă', "A"},  {U'Ą', "A"},
      {U'ã', "a"},   {U'ā', "a"},  {U'ă', "a"},   {U'ą', "a"},      {U'Ç', "C"},      {U'Ć', "C"},  {U'Č', "C"},
      {U'ć', "c"},   {U'č', "c"},  {U'Ď', "D"},   {U'ď', "d"},      {U'È', "E"},      {U'Ê', "E"},  {U'Ë', "E"},
      {U'Ē', "E"},   {U'Ĕ', "E"},  {U'Ė', "E"},   {U'Ę', "E"},      {U'Ě', "E"},      {U'ē', "e"},  {U'ĕ', "e"},
      {U'ė', "e"},   {U'ę', "e"},  {U'ě', "e"},   {U'Ì', "I"},      {U'Í', "I"},      {U'Î', "I"},  {U'Ï', "I"},
      {U'Ī', "I"},   {U'Ĭ', "I"},  {U'Į', "I"},   {U'ī', "i"},      {U'ĭ', "i"},      {U'į', "i"},  {U'ı', "i"},
      {U'Ł', "L"},   {U'ł', "l"},  {U'Ń', "N"},   {U'Ň', "N"},      {U'ń', "n"},      {U'ň', "n"},  {U'Ò', "O"},
      {U'Ó', "O"},   {U'Ô', "O"},  {U'Õ', "O"},   {U'Ø', "O"},      {U'Ō', "O"},      {U'Ŏ', "O"},  {U'Ő', "O"},
      {U'õ', "o"},   {U'ø', "o"},  {U'ō', "o"},   {U'ŏ', "o"},      {U'ő', "o"},      {U'Œ', "OE"}, {U'œ', "oe"},
      {U'Ř', "R"},   {U'ř', "r"},  {U'Ś', "S"},   {U'Š', "S"},      {U'ś', "s"},      {U'š', "s"},  {U'Ť', "T"},
      {U'ť', "t"},   {U'Ù', "U"},  {U'Ú', "U"},   {U'Û', "U"},      {U'Ū', "U"},      {U'Ŭ', "U"},  {U'Ů', "U"},
      {U'Ű', "U"},   {U'Ų', "U"},  {U'ū', "u"},   {U'ŭ', "u"},      {U'ů', "u"},      {U'ű', "u"},  {U'ų', "u"},
      {U'Ý', "Y"},   {U'Ȳ', "Y"},  {U'ý', "y"},   {U'ȳ', "y"},      {U'Ź', "Z"},      {U'Ż', "Z"},  {U'Ž', "Z"},
      {U'ź', "z"},   {U'ż', "z"},  {U'ž', "z"},   {U'‘', "'"},      {U'’', "'"},      {U'‚', "'"},  {U'‹', "'"},
      {U'›', "'"},   {U'“', "\""}, {U'”', "\""},  {U'„', "\""},     {U'–', "-"},      {U'—', "-"},  {U'‐', "-"},
      {U'…', "..."}, {U'•', "*"},  {U'€', "EUR"}, {U'\u202F', " "}, {U'\u2009', " "},
  };
  for (const Replacement& r : table) {
    if (r.from == cp) return r.to;
  }
  return {};
}

// The first line of text that is not valid UTF-8, or 0.
int firstBadUtf8Line(std::string_view text) {
  int line = 1;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead == '\n') ++line;
    const std::size_t before = pos;
    const char32_t cp = platform::cp437::decodeUtf8(text, pos);
    if (cp == 0xFFFD && !(pos - before == 3 && text.substr(before, 3) == "\xEF\xBF\xBD")) return line;
  }
  return 0;
}

bool isComment(std::string_view line) {
  // Flash-card programs start their exports with lines such as "#separator:tab".
  if (line.empty() || line[0] != '#') return false;
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  return std::all_of(line.begin() + 1, line.begin() + static_cast<std::ptrdiff_t>(colon),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

std::string_view withoutMark(std::string_view text) {
  if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
  return text;
}

enum class Column { latin, german1, german2, remark, lesson, unknown };

Column columnOfName(std::string_view name) {
  static const std::map<std::string, Column, std::less<>> names = {
      {"latein", Column::latin},         {"latin", Column::latin},          {"lateinisch", Column::latin},
      {"vokabel", Column::latin},        {"wort", Column::latin},           {"word", Column::latin},
      {"front", Column::latin},          {"vorderseite", Column::latin},    {"deutsch", Column::german1},
      {"deutsch1", Column::german1},     {"german", Column::german1},       {"german1", Column::german1},
      {"bedeutung", Column::german1},    {"bedeutung1", Column::german1},   {"übersetzung", Column::german1},
      {"translation", Column::german1},  {"translation1", Column::german1}, {"meaning", Column::german1},
      {"back", Column::german1},         {"rückseite", Column::german1},    {"deutsch2", Column::german2},
      {"german2", Column::german2},      {"bedeutung2", Column::german2},   {"übersetzung2", Column::german2},
      {"translation2", Column::german2}, {"meaning2", Column::german2},     {"hinweis", Column::remark},
      {"ergänzung", Column::remark},     {"bemerkung", Column::remark},     {"remark", Column::remark},
      {"note", Column::remark},          {"notes", Column::remark},         {"comment", Column::remark},
      {"lektion", Column::lesson},       {"lesson", Column::lesson},        {"kapitel", Column::lesson},
      {"unit", Column::lesson},          {"chapter", Column::lesson},
  };
  std::string key;
  for (char c : folded(trimmed(name))) {
    if (c != ' ' && c != '_' && c != '-' && c != '.') key += c;
  }
  const auto found = names.find(key);
  return found == names.end() ? Column::unknown : found->second;
}

// The columns a header row names; nullopt when the row is no header.
std::optional<std::array<int, 5>> headerColumns(const Row& row) {
  std::array<int, 5> columns;
  columns.fill(-1);
  for (std::size_t i = 0; i < row.fields.size(); ++i) {
    const Column c = columnOfName(row.fields[i]);
    if (c != Column::unknown && columns[static_cast<int>(c)] < 0) columns[static_cast<int>(c)] = static_cast<int>(i);
  }
  if (columns[static_cast<int>(Column::latin)] < 0 || columns[static_cast<int>(Column::german1)] < 0) {
    return std::nullopt;
  }
  return columns;
}

// Splits the back of a flash card into two meanings: the first, and the
// others together.
std::pair<std::string, std::string> splitMeanings(std::string_view back) {
  const char separator = back.find(';') != std::string_view::npos ? ';' : ',';
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const auto end = back.find(separator, start);
    std::string part = trimmed(back.substr(start, end == std::string_view::npos ? end : end - start));
    if (!part.empty()) parts.push_back(std::move(part));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (parts.empty()) return {"", ""};
  std::string rest;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (!rest.empty()) rest += separator == ';' ? "; " : ", ";
    rest += parts[i];
  }
  return {parts[0], rest};
}

bool isNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A field of one line: line breaks inside a quoted field become blanks.
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  return text;
}

}  // namespace

char detectSeparator(std::string_view text) {
  text = withoutMark(text);
  std::array<int, 3> counts{};
  constexpr std::array<char, 3> candidates = {'\t', ';', ','};
  int lines = 0;
  bool quoted = false;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i <= text.size() && lines < 5; ++i) {
    const char c = i < text.size() ? text[i] : '\n';
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n') {
      const std::string_view line = text.substr(lineStart, i - lineStart);
      if (isComment(line)) {
        if (line.starts_with("#separator:")) {
          const std::string value = folded(trimmed(line.substr(11)));
          if (value == "tab") return '\t';
          if (value == "semicolon") return ';';
          if (value == "comma") return ',';
        }
        for (std::size_t k = 0; k < candidates.size(); ++k) {
          counts[k] -= static_cast<int>(std::count(line.begin(), line.end(), candidates[k]));
        }
      } else if (!trimmed(line).empty()) {
        ++lines;
      }
      lineStart = i + 1;
      continue;
    }
    for (std::size_t k = 0; k < candidates.size(); ++k) {
      if (c == candidates[k]) ++counts[k];
    }
  }
  std::size_t best = 2;  // comma when nothing separates
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    if (counts[k] > counts[best]) best = k;
  }
  return candidates[best];
}

std::vector<Row> parseRows(std::string_view text, char separator) {
  text = withoutMark(text);
  std::vector<Row> rows;
  Row row;
  std::string field;
  bool quoted = false;
  bool wasQuoted = false;
  bool atTop = true;  // comment lines count only before the first row
  int line = 1;
  row.line = 1;
  auto endField = [&] {
    // Spreadsheets pad separated fields with blanks now and then; a tab
    // separates exactly, and a quoted field keeps its blanks.
    row.fields.push_back(wasQuoted || separator == '\t' ? field : trimmed(field));
    field.clear();
    wasQuoted = false;
  };
  auto endRow = [&](int nextLine) {
    endField();
    const bool empty =
        std::all_of(row.fields.begin(), row.fields.end(), [](const std::string& f) { return f.empty(); });
    if (!empty) {
      rows.push_back(std::move(row));
      atTop = false;
    }
    row = Row{};
    row.line = nextLine;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++line;
        if (c != '\r') field += c;
      }
      ++i;
      continue;
    }
    if (atTop && row.fields.empty() && field.empty() && c == '#') {
      const auto end = text.find('\n', i);
      const std::string_view candidate = text.substr(i, end == std::string_view::npos ? end : end - i);
      if (isComment(candidate)) {
        if (end == std::string_view::npos) break;
        i = end + 1;
        ++line;
        row.line = line;
        continue;
      }
    }
    if (c == '"' && trimmed(field).empty()) {
      quoted = true;
      wasQuoted = true;
      field.clear();
    } else if (c == separator) {
      endField();
    } else if (c == '\n') {
      ++line;
      endRow(line);
    } else if (c != '\r') {
      field += c;
    }
    ++i;
  }
  if (!field.empty() || !row.fields.empty() || wasQuoted) endRow(line);
  return rows;
}

std::string plainCardText(std::string_view field) {
  std::string text;
  std::size_t i = 0;
  while (i < field.size()) {
    if (field[i] == '<') {
      const auto end = field.find('>', i);
      if (end != std::string_view::npos) {
        const std::string tag = folded(field.substr(i + 1, end - i - 1));
        // A line break or a new block in a card separates meanings.
        if (tag.starts_with("br") || tag == "/div" || tag == "/p" || tag == "/li") text += "; ";
        i = end + 1;
        continue;
      }
    }
    if (field.substr(i).starts_with("[sound:")) {
      const auto end = field.find(']', i);
      if (end != std::string_view::npos) {
        i = end + 1;
        continue;
      }
    }
    if (field[i] == '&') {
      static constexpr std::pair<std::string_view, std::string_view> entities[] = {
          {"&nbsp;", " "},  {"&amp;", "&"}, {"&lt;", "<"},   {"&gt;", ">"},
          {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"},
      };
      bool replaced = false;
      for (const auto& [entity, plain] : entities) {
        if (field.substr(i).starts_with(entity)) {
          text += plain;
          i += entity.size();
          replaced = true;
          break;
        }
      }
      if (replaced) continue;
    }
    text += field[i];
    ++i;
  }
  // Separators left over at the ends or doubled by the tags go.
  std::string cleaned = trimmed(text);
  while (cleaned.ends_with(";")) cleaned = trimmed(cleaned.substr(0, cleaned.size() - 1));
  while (cleaned.starts_with(";")) cleaned = trimmed(cleaned.substr(1));
  std::string out;
  for (std::size_t k = 0; k < cleaned.size(); ++k) {
    if (cleaned[k] == ';' && !out.empty() && out.back() == ' ' && out.size() >= 2 && out[out.size() - 2] == ';') {
      continue;
    }
    if (cleaned[k] == ' ' && !out.empty() && out.back() == ' ') continue;
    out += cleaned[k];
  }
  return out;
}

ImportResult importWordList(std::string_view text, const ImportOptions& options) {
  ImportResult result;
  if (const int bad = firstBadUtf8Line(withoutMark(text)); bad != 0) {
    result.problems.push_back(
        {bad, "Die Datei ist nicht in UTF-8 geschrieben. Bitte im Tabellenprogramm als „CSV (UTF-8)“ speichern."});
    return result;
  }
  const char separator = options.separator.value_or(detectSeparator(text));
  const std::vector<Row> rows = parseRows(text, separator);
  std::array<int, 5> columns = {0, 1, 2, 3, 4};
  std::size_t first = 0;
  if (!rows.empty()) {
    if (const auto header = headerColumns(rows[0])) {
      columns = *header;
      result.header = true;
      first = 1;
    }
  }
  result.flashCards = !result.header && separator == '\t' &&
                      std::all_of(rows.begin(), rows.end(), [](const Row& r) { return r.fields.size() == 2; }) &&
                      !rows.empty();
  const std::size_t usedColumns = static_cast<std::size_t>(*std::max_element(columns.begin(), columns.end())) + 1;
  for (std::size_t r = first; r < rows.size(); ++r) {
    const Row& row = rows[r];
    auto field = [&](Column c) -> std::string {
      const int index = columns[static_cast<int>(c)];
      if (index < 0 || static_cast<std::size_t>(index) >= row.fields.size()) return {};
      return oneLine(row.fields[static_cast<std::size_t>(index)]);
    };
    WordEntry entry;
    entry.sourceLine = row.line;
    if (result.flashCards) {
      entry.latin = plainCardText(row.fields[0]);
      auto [german1, german2] = splitMeanings(plainCardText(row.fields[1]));
      entry.german1 = std::move(german1);
      entry.german2 = std::move(german2);
    } else {
      entry.latin = field(Column::latin);
      entry.german1 = field(Column::german1);
      entry.german2 = field(Column::german2);
      entry.remark = field(Column::remark);
      entry.lesson = field(Column::lesson);
      if (!result.header) {
        bool extra = false;
        for (std::size_t k = usedColumns; k < row.fields.size(); ++k) extra = extra || !row.fields[k].empty();
        if (extra) {
          result.problems.push_back(
              {row.line, lineText(row.line) + ": mehr als fünf Spalten; der Eintrag wurde nicht übernommen."});
          continue;
        }
      }
    }
    if (entry.german2.empty()) entry.german2 = "-";
    if (entry.lesson.empty()) entry.lesson = options.defaultLesson;
    if (entry.latin.empty()) {
      result.problems.push_back(
          {row.line, lineText(row.line) + ": das lateinische Wort fehlt; der Eintrag wurde nicht übernommen."});
      continue;
    }
    if (entry.german1.empty()) {
      result.problems.push_back(
          {row.line, lineText(row.line) + ": die deutsche Bedeutung fehlt; der Eintrag wurde nicht übernommen."});
      continue;
    }
    result.entries.push_back(std::move(entry));
  }
  // Characters and lengths are judged as the dictionary will hold them.
  std::vector<WordEntry> writable;
  for (WordEntry& entry : result.entries) {
    bool fits = true;
    for (const std::string* text : {&entry.latin, &entry.german1, &entry.german2, &entry.remark, &entry.lesson}) {
      const auto converted = toDictionaryText(*text, options.replace);
      if (!converted) {
        std::size_t pos = 0;
        char32_t missing = 0;
        while (pos < text->size()) {
          const char32_t cp = platform::cp437::decodeUtf8(*text, pos);
          if (!platform::cp437::fromUnicode(cp) && (!options.replace || nearestText(cp).empty())) {
            missing = cp;
            break;
          }
        }
        result.problems.push_back(
            {entry.sourceLine,
             lineText(entry.sourceLine) + ": das Zeichen " + codePointName(missing) +
                 " gibt es in Codepage 437 nicht; der Eintrag wurde nicht übernommen" +
                 (options.replace ? "." : " (--replace ersetzt es, wo ein ähnlicher Buchstabe existiert).")});
        fits = false;
        break;
      }
      if (converted->size() > maxLineLength) {
        result.problems.push_back(
            {entry.sourceLine, lineText(entry.sourceLine) +
                                   ": ein Feld ist länger als 255 Zeichen; der Eintrag wurde nicht übernommen."});
        fits = false;
        break;
      }
    }
    if (fits) writable.push_back(std::move(entry));
  }
  result.entries = std::move(writable);
  std::sort(result.problems.begin(), result.problems.end(),
            [](const Finding& a, const Finding& b) { return a.line < b.line; });
  return result;
}

std::optional<std::string> toDictionaryText(std::string_view utf8, bool replace) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t cp = platform::cp437::decodeUtf8(utf8, pos);
    if (const auto byte = platform::cp437::fromUnicode(cp, ControlMode::asControl); byte && *byte >= 32) {
      out += static_cast<char>(*byte);
      continue;
    }
    const std::string_view nearest = replace ? nearestText(cp) : std::string_view{};
    if (nearest.empty()) return std::nullopt;
    out += nearest;
  }
  return out;
}

std::string dictionaryBytes(const std::vector<WordEntry>& entries, bool replace, std::vector<Finding>& problems) {
  std::string bytes;
  for (const WordEntry& entry : entries) {
    std::string block;
    bool fits = true;
    for (const std::string* text : {&entry.latin, &entry.german1, &entry.german2, &entry.remark, &entry.lesson}) {
      const auto converted = toDictionaryText(*text, replace);
      if (!converted) {
        problems.push_back({entry.sourceLine, lineText(entry.sourceLine) + ": Zeichen außerhalb von Codepage 437"});
        fits = false;
        break;
      }
      block += *converted;
      block += "\r\n";
    }
    if (fits) bytes += block;
  }
  return bytes;
}

std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    auto end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

std::vector<WordEntry> readDictionary(std::string_view bytes, std::vector<Finding>& problems) {
  const std::vector<std::string> lines = splitLines(bytes);
  std::vector<WordEntry> entries;
  const std::size_t complete = lines.size() / 5 * 5;
  for (std::size_t i = 0; i < complete; i += 5) {
    auto utf8 = [&](std::size_t k) { return platform::cp437::toUtf8(lines[i + k], ControlMode::asControl); };
    entries.push_back({utf8(0), utf8(1), utf8(2), utf8(3), utf8(4), static_cast<int>(i + 1)});
  }
  if (complete != lines.size()) {
    problems.push_back(
        {static_cast<int>(complete + 1), "Die letzten " + std::to_string(lines.size() - complete) + " Zeilen ab " +
                                             lineText(static_cast<int>(complete + 1)) +
                                             " bilden keinen ganzen Eintrag und wurden nicht übernommen."});
  }
  return entries;
}

std::string exportText(const std::vector<WordEntry>& entries, bool tsv) {
  auto csvField = [](const std::string& text) {
    const bool quote = text.find_first_of(",;\"\r\n\t") != std::string::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' ' || text.front() == '#'));
    if (!quote) return text;
    std::string out = "\"";
    for (char c : text) {
      if (c == '"') out += '"';
      out += c;
    }
    return out + "\"";
  };
  // Tab-separated fields stand as they are; only a leading quote would make
  // the field a quoted one when it is read back.
  auto tsvField = [&csvField](std::string text) {
    for (char& c : text) {
      if (c == '\t') c = ' ';
    }
    return text.starts_with('"') ? csvField(text) : text;
  };
  std::string out;
  if (!tsv) out += "latein,deutsch,deutsch2,hinweis,lektion\r\n";
  for (const WordEntry& e : entries) {
    const std::string* fields[] = {&e.latin, &e.german1, &e.german2, &e.remark, &e.lesson};
    for (std::size_t k = 0; k < 5; ++k) {
      if (k > 0) out += tsv ? '\t' : ',';
      out += tsv ? tsvField(*fields[k]) : csvField(*fields[k]);
    }
    out += tsv ? "\n" : "\r\n";
  }
  return out;
}

CheckResult checkDictionary(std::string_view bytes) {
  std::vector<Finding> findings;
  const std::vector<std::string> lines = splitLines(bytes);
  if (lines.empty()) {
    findings.push_back({0, "Das Wörterbuch ist leer."});
    return {findings, 0};
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() > maxLineLength) {
      findings.push_back({static_cast<int>(i + 1), lineText(static_cast<int>(i + 1)) + " ist " +
                                                       std::to_string(lines[i].size()) +
                                                       " Zeichen lang; das Programm liest nur 255."});
    }
  }
  const std::size_t entryCount = (lines.size() + 4) / 5;
  auto lessonAt = [&](std::size_t index) { return index < lines.size() && isNumber(lines[index]); };
  // Where the lessons stop being numbers, a line is missing or one too many;
  // the lesson lines of the later entries then stand a few lines off.
  std::size_t checkedEntries = entryCount;
  const bool lessonsAreNumbers =
      std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return isNumber(l); }) * 5 >=
      static_cast<std::ptrdiff_t>(lines.size() / 2);
  if (lessonsAreNumbers) {
    for (std::size_t k = 0; k < entryCount; ++k) {
      if (lessonAt(5 * k + 4)) continue;
      for (int offset : {-1, 1, -2, 2, -3, 3, -4, 4}) {
        bool fits = true;
        int compared = 0;
        for (std::size_t j = k + 1; j < entryCount && compared < 20; ++j, ++compared) {
          const auto index = static_cast<std::ptrdiff_t>(5 * j + 4) + offset;
          if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) break;
          if (!lessonAt(static_cast<std::size_t>(index))) {
            fits = false;
            break;
          }
        }
        if (fits && compared > 0) {
          const int count = offset < 0 ? -offset : offset;
          findings.push_back(
              {static_cast<int>(5 * k + 1),
               "Ab Eintrag " + std::to_string(k + 1) + " (" + lineText(static_cast<int>(5 * k + 1)) +
                   ") sind die Zeilen verschoben: in diesem Eintrag " +
                   (offset < 0 ? (count == 1 ? "fehlt eine Zeile" : "fehlen " + std::to_string(count) + " Zeilen")
                               : (count == 1 ? "steht eine Zeile zu viel"
                                             : "stehen " + std::to_string(count) + " Zeilen zu viel")) +
                   ". Die Einträge danach werden nicht weiter geprüft."});
          checkedEntries = k;
          break;
        }
      }
      if (checkedEntries != entryCount) break;
    }
  }
  if (lines.size() % 5 != 0) {
    findings.push_back(
        {0, "Die Datei hat " + std::to_string(lines.size()) + " Zeilen; ein Wörterbuch hat fünf Zeilen je Eintrag."});
  }
  std::map<std::string, int> seen;
  for (std::size_t k = 0; k < checkedEntries && 5 * k + 4 < lines.size(); ++k) {
    const std::size_t base = 5 * k;
    const int line = static_cast<int>(base + 1);
    if (trimmed(lines[base]).empty()) findings.push_back({line, lineText(line) + ": das lateinische Wort fehlt."});
    for (std::size_t g : {base + 1, base + 2}) {
      if (trimmed(lines[g]).empty()) {
        findings.push_back(
            {static_cast<int>(g + 1), lineText(static_cast<int>(g + 1)) + ": die deutsche Zeile ist leer" +
                                          (g == base + 2 ? " (ohne zweite Bedeutung steht dort \"-\")." : ".")});
      }
    }
    if (!isNumber(lines[base + 4])) {
      findings.push_back({static_cast<int>(base + 5), lineText(static_cast<int>(base + 5)) + ": die Lektion \"" +
                                                          platform::cp437::toUtf8(lines[base + 4]) +
                                                          "\" ist keine Zahl."});
    }
    std::string key = folded(platform::cp437::toUtf8(trimmed(lines[base]))) + '\n' +
                      folded(platform::cp437::toUtf8(trimmed(lines[base + 1])));
    if (const auto [it, fresh] = seen.emplace(std::move(key), line); !fresh) {
      findings.push_back({line, lineText(line) + ": der Eintrag \"" + platform::cp437::toUtf8(lines[base]) +
                                    "\" steht schon in " + lineText(it->second) + "."});
    }
  }
  std::stable_sort(findings.begin(), findings.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  return {findings, std::min(checkedEntries, lines.size() / 5)};
}

std::vector<std::string> latinWords(const std::vector<WordEntry>& entries) {
  std::set<std::string> words;
  for (const WordEntry& e : entries) {
    std::string word;
    for (std::size_t i = 0; i <= e.latin.size(); ++i) {
      const char c = i < e.latin.size() ? e.latin[i] : ' ';
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      } else {
        if (word.size() > 1) words.insert(word);
        word.clear();
      }
    }
  }
  return {words.begin(), words.end()};
}

bool validDictionaryName(std::string_view utf8Name) {
  if (utf8Name.empty() || utf8Name.front() == '.') return false;
  std::size_t pos = 0;
  while (pos < utf8Name.size()) {
    const char32_t cp = platform::cp437::decodeUtf8(utf8Name, pos);
    const bool allowed = (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9') ||
                         cp == '-' || cp == '_' || cp == U'ä' || cp == U'ö' || cp == U'ü' || cp == U'Ä' || cp == U'Ö' ||
                         cp == U'Ü' || cp == U'ß';
    if (!allowed) return false;
  }
  return true;
}

}  // namespace vok
