#include "vok/vok.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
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

// A text from the file as it can be shown in a message: its control
// characters would act on the terminal.
std::string visible(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t cp = platform::cp437::decodeUtf8(utf8, pos);
    platform::cp437::appendUtf8(out, cp < 32 || (cp >= 127 && cp < 160) ? U'?' : cp);
  }
  return out;
}

std::string quotedText(std::string_view text) { return "„" + visible(text) + "“"; }

std::string codePointName(char32_t cp) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (int shift = 12; shift >= 0; shift -= 4) hex += digits[(cp >> shift) & 0xF];
  if (cp > 0xFFFF) hex = std::string(1, digits[(cp >> 16) & 0xF]) + hex;
  if (cp < 32 || (cp >= 127 && cp < 160)) return "U+" + hex + " (ein Steuerzeichen)";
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

std::string_view withoutMark(std::string_view text) {
  if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
  return text;
}

bool isDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ---- the "#key:value" lines at the top of a flash-card export ----

// The key (lower case, single blanks) and value of a header line such as
// "#separator:tab" or "#tags column:5", or nullopt.
std::optional<std::pair<std::string, std::string>> headerLine(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (line.size() < 2 || line[0] != '#') return std::nullopt;
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string key;
  for (char c : line.substr(1, colon - 1)) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c >= 'a' && c <= 'z') {
      key += c;
    } else if (c == ' ' && !key.empty() && key.back() != ' ') {
      key += c;
    } else if (c != ' ') {
      return std::nullopt;
    }
  }
  while (key.ends_with(' ')) key.pop_back();
  if (key.empty()) return std::nullopt;
  return std::pair{key, trimmed(line.substr(colon + 1))};
}

struct FileHeaders {
  std::optional<char> separator;
  bool html = true;
  std::set<int> skippedColumns;  // note type, deck, guid and tags columns, from 0
  std::optional<int> tagsColumn;
  std::string tags;  // the tags of every card
  std::optional<std::string> columns;
  std::vector<Finding> notes;
  bool cardKeys = false;   // lines that only a flash-card program writes
  std::size_t length = 0;  // bytes of the header lines
  int lines = 0;
};

std::optional<char> separatorOfName(std::string_view value) {
  const std::string name = folded(value);
  if (name == "tab" || name == "\\t") return '\t';
  if (name == "comma") return ',';
  if (name == "semicolon") return ';';
  if (name == "space") return ' ';
  if (name == "pipe") return '|';
  if (name == "colon") return ':';
  if (name.size() == 1 && std::string_view(",;\t |:").find(name[0]) != std::string_view::npos) return name[0];
  return std::nullopt;
}

FileHeaders readHeaders(std::string_view text) {
  FileHeaders headers;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto end = text.find('\n', pos);
    const std::string_view line = text.substr(pos, end == std::string_view::npos ? end : end - pos);
    const auto header = headerLine(line);
    if (!header) break;
    ++headers.lines;
    const int number = headers.lines;
    const auto& [key, value] = *header;
    auto note = [&](const std::string& what) {
      headers.notes.push_back({number, lineText(number) + ": " + what + "; die Zeile wurde übergangen."});
    };
    static const std::set<std::string, std::less<>> cardKeys = {
        "html",        "tags",        "columns",     "notetype",   "deck",       "notetype column",
        "deck column", "guid column", "tags column", "if matches", "match scope"};
    headers.cardKeys = headers.cardKeys || cardKeys.contains(key);
    if (key == "separator") {
      headers.separator = separatorOfName(value);
      if (!headers.separator) note("das Trennzeichen " + quotedText(value) + " kennt latein-vok nicht");
    } else if (key == "html") {
      const std::string v = folded(value);
      if (v == "true" || v == "false") {
        headers.html = v == "true";
      } else {
        note(quotedText("#html:" + value) + " ist weder true noch false");
      }
    } else if (key == "notetype column" || key == "deck column" || key == "guid column" || key == "tags column") {
      int column = 0;
      const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), column);
      if (ec != std::errc{} || ptr != value.data() + value.size() || column < 1 || column > 1000) {
        note(quotedText(std::string(line.substr(1))) + " nennt keine Spaltennummer");
      } else {
        headers.skippedColumns.insert(column - 1);
        if (key == "tags column") headers.tagsColumn = column - 1;
      }
    } else if (key == "tags") {
      headers.tags = value;
    } else if (key == "columns") {
      headers.columns = value;
    } else if (key != "notetype" && key != "deck" && key != "if matches" && key != "match scope") {
      note("die Kopfzeile " + quotedText(std::string(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line)) +
           " kennt latein-vok nicht");
    }
    if (end == std::string_view::npos) {
      pos = text.size();
      break;
    }
    pos = end + 1;
  }
  headers.length = pos;
  return headers;
}

// ---- columns ----

using Line = formats::DictionaryLine;

// The line of the dictionary that a column of this name holds, or nullopt.
std::optional<Line> columnOfName(std::string_view name) {
  using enum formats::DictionaryLine;
  static const std::map<std::string, Line, std::less<>> names = [] {
    const std::pair<Line, std::vector<std::string_view>> groups[] = {
        {latin, {"latein", "latin", "lateinisch", "vokabel", "wort", "word", "front", "vorderseite"}},
        {translation1,
         {"deutsch", "deutsch1", "german", "german1", "bedeutung", "bedeutung1", "übersetzung", "translation",
          "translation1", "meaning", "back", "rückseite"}},
        {translation2, {"deutsch2", "german2", "bedeutung2", "übersetzung2", "translation2", "meaning2"}},
        {remark, {"hinweis", "ergänzung", "bemerkung", "remark", "note", "notes", "comment"}},
        {lesson, {"lektion", "lesson", "kapitel", "unit", "chapter"}},
    };
    std::map<std::string, Line, std::less<>> map;
    for (const auto& [line, words] : groups) {
      for (std::string_view word : words) map.emplace(word, line);
    }
    return map;
  }();
  std::string key;
  for (char c : folded(trimmed(name))) {
    if (c != ' ' && c != '_' && c != '-' && c != '.') key += c;
  }
  const auto found = names.find(key);
  if (found == names.end()) return std::nullopt;
  return found->second;
}

// The column of each line of the dictionary, -1 where there is none.
using Columns = std::array<int, formats::linesPerEntry>;

constexpr std::size_t at(Line line) { return static_cast<std::size_t>(line); }

// The columns header names give; nullopt when they are no header.
std::optional<Columns> headerColumns(const std::vector<std::string>& fields) {
  Columns columns;
  columns.fill(-1);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<Line> line = columnOfName(fields[i]);
    if (line && columns[at(*line)] < 0) columns[at(*line)] = static_cast<int>(i);
  }
  if (columns[at(Line::latin)] < 0 || columns[at(Line::translation1)] < 0) return std::nullopt;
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

// A field of one line: line breaks inside a quoted field become blanks.
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  return text;
}

constexpr std::string_view formulaStarts = "=+-@\t\r";

// The position after the leading apostrophes when a formula character
// follows them, or npos.
std::size_t formulaAfterApostrophes(std::string_view field) {
  const auto first = field.find_first_not_of('\'');
  if (first == std::string_view::npos || formulaStarts.find(field[first]) == std::string_view::npos) {
    return std::string_view::npos;
  }
  return first;
}

std::string columnList(const std::set<int>& columns) {
  std::string text;
  std::size_t k = 0;
  for (int c : columns) {
    if (k > 0) text += k + 1 == columns.size() ? " und " : ", ";
    text += std::to_string(c + 1);
    ++k;
  }
  return (columns.size() == 1 ? "Spalte " : "Spalten ") + text;
}

// The member of a WordEntry, const or not, that holds a line.
template <class Entry>
auto& fieldOf(Entry& entry, Line line) {
  switch (line) {
    case Line::latin: return entry.latin;
    case Line::translation1: return entry.german1;
    case Line::translation2: return entry.german2;
    case Line::remark: return entry.remark;
    case Line::lesson: return entry.lesson;
  }
  return entry.lesson;
}

}  // namespace

std::string& field(WordEntry& entry, formats::DictionaryLine line) { return fieldOf(entry, line); }

const std::string& field(const WordEntry& entry, formats::DictionaryLine line) { return fieldOf(entry, line); }

bool validLesson(std::string_view text) {
  return isDigits(text) && text.size() <= 4 && text.find_first_not_of('0') != std::string_view::npos;
}

std::optional<LessonSelection> LessonSelection::parse(std::string_view text) {
  LessonSelection selection;
  std::size_t start = 0;
  for (;;) {
    const auto end = text.find(',', start);
    const std::string part = trimmed(text.substr(start, end == std::string_view::npos ? end : end - start));
    const auto dash = part.find('-');
    const std::string from = trimmed(std::string_view(part).substr(0, dash));
    const std::string to = dash == std::string::npos ? from : trimmed(std::string_view(part).substr(dash + 1));
    if (!validLesson(from) || !validLesson(to)) return std::nullopt;
    const int low = std::stoi(from);
    const int high = std::stoi(to);
    if (low > high) return std::nullopt;
    selection.ranges_.emplace_back(low, high);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return selection;
}

bool LessonSelection::contains(std::string_view lesson) const {
  if (!validLesson(lesson)) return false;
  const int number = std::stoi(std::string(lesson));
  return std::any_of(ranges_.begin(), ranges_.end(),
                     [number](const auto& range) { return number >= range.first && number <= range.second; });
}

char detectSeparator(std::string_view text) {
  text = withoutMark(text);
  const FileHeaders headers = readHeaders(text);
  if (headers.separator) return *headers.separator;
  text.remove_prefix(headers.length);
  std::array<int, 3> counts{};
  constexpr std::array<char, 3> candidates = {'\t', ';', ','};
  int lines = 0;
  bool quoted = false;
  bool blank = true;
  for (std::size_t i = 0; i < text.size() && lines < 5; ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n') {
      if (!blank) ++lines;
      blank = true;
      continue;
    }
    if (c != ' ' && c != '\r') blank = false;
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

namespace {

// Splits separated text into rows one character at a time: the field and the
// row being read, whether a quoted field is open, and where it was opened.
class RowSplitter {
 public:
  RowSplitter(char separator, int firstLine) : separator_(separator), line_(firstLine) { row_.line = firstLine; }

  Table split(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (quoted_) {
        i = readQuoted(text, i);
      } else if (auto error = readUnquoted(text[i])) {
        return failed(std::move(*error));
      }
    }
    if (quoted_) {
      return failed(
          "das Anführungszeichen am Anfang eines Feldes wird bis zum Ende der Datei nicht geschlossen; alle "
          "Zeilen danach würden zu einem Eintrag.");
    }
    if (!field_.empty() || !row_.fields.empty() || wasQuoted_) endRow();
    return table_;
  }

 private:
  // A character inside a quoted field at i: a doubled quote stands for one,
  // a single one closes the field. Gives the position of the last character
  // taken.
  std::size_t readQuoted(std::string_view text, std::size_t i) {
    const char c = text[i];
    if (c != '"') {
      if (c == '\n') ++line_;
      if (c != '\r') field_ += c;
      return i;
    }
    if (i + 1 < text.size() && text[i + 1] == '"') {
      field_ += '"';
      return i + 1;
    }
    quoted_ = false;
    afterQuote_ = true;
    return i;
  }

  // A character outside quotes; the message when the field goes on after
  // its closing quote.
  std::optional<std::string> readUnquoted(char c) {
    if (afterQuote_ && c != separator_ && c != '\n' && c != '\r') {
      if (c == ' ' || c == '\t') return std::nullopt;
      return textAfterClosingQuote();
    }
    if (c == '"' && !wasQuoted_ && trimmed(field_).empty()) {
      openQuote();
    } else if (c == separator_) {
      endField();
    } else if (c == '\n') {
      endRow();
      ++line_;
    } else if (c != '\r') {
      field_ += c;
    }
    return std::nullopt;
  }

  std::string textAfterClosingQuote() const {
    if (quoteLine_ == line_) {
      return "nach dem schließenden Anführungszeichen geht das Feld weiter (ein Anführungszeichen innerhalb eines "
             "Feldes wird verdoppelt: \"\").";
    }
    return "das Anführungszeichen am Anfang eines Feldes wird erst in " + lineText(line_) +
           " mitten in einem Feld geschlossen; die Zeilen dazwischen würden zu einem Eintrag.";
  }

  void openQuote() {
    quoted_ = true;
    wasQuoted_ = true;
    quoteLine_ = line_;
    field_.clear();
  }

  void endField() {
    // Spreadsheets pad separated fields with blanks now and then; a tab
    // separates exactly, and a quoted field keeps its blanks.
    row_.fields.push_back(wasQuoted_ || separator_ == '\t' ? field_ : trimmed(field_));
    field_.clear();
    wasQuoted_ = false;
    afterQuote_ = false;
  }

  // Ends the row on the current line; a row of empty fields is skipped.
  void endRow() {
    endField();
    row_.lastLine = line_;
    const bool empty =
        std::all_of(row_.fields.begin(), row_.fields.end(), [](const std::string& f) { return f.empty(); });
    if (!empty) table_.rows.push_back(std::move(row_));
    row_ = Row{};
    row_.line = line_ + 1;
  }

  // No row is used: the quote opened at quoteLine_ would join them.
  Table failed(std::string message) {
    table_.rows.clear();
    table_.error = Finding{quoteLine_, lineText(quoteLine_) + ": " + std::move(message)};
    return table_;
  }

  char separator_;
  int line_;
  Table table_;
  Row row_;
  std::string field_;
  bool quoted_ = false;
  bool wasQuoted_ = false;
  bool afterQuote_ = false;  // the closing quote of the field has been read
  int quoteLine_ = 0;
};

}  // namespace

Table parseRows(std::string_view text, char separator, int firstLine) {
  return RowSplitter(separator, firstLine).split(withoutMark(text));
}

std::string plainCardText(std::string_view field, bool html) {
  std::string text;
  std::size_t i = 0;
  while (i < field.size()) {
    if (html && field[i] == '<') {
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
    if (html && field[i] == '&') {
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
      // A numeric entity such as &#8211; or &#x101;.
      if (i + 2 < field.size() && field[i + 1] == '#') {
        const bool hex = field[i + 2] == 'x' || field[i + 2] == 'X';
        const std::size_t digits = i + (hex ? 3 : 2);
        const auto semicolon = field.find(';', digits);
        std::uint32_t cp = 0;
        if (semicolon != std::string_view::npos && semicolon > digits && semicolon - digits <= 6) {
          const auto [ptr, ec] = std::from_chars(field.data() + digits, field.data() + semicolon, cp, hex ? 16 : 10);
          if (ec == std::errc{} && ptr == field.data() + semicolon && cp >= 32 && cp <= 0x10FFFF &&
              !(cp >= 0xD800 && cp <= 0xDFFF)) {
            platform::cp437::appendUtf8(text, cp == 0xA0 ? U' ' : static_cast<char32_t>(cp));
            i = semicolon + 1;
            continue;
          }
        }
      }
    }
    text += field[i];
    ++i;
  }
  // Separators left over at the ends or doubled by the tags go.
  std::string cleaned = trimmed(text);
  while (cleaned.ends_with(";")) cleaned = trimmed(cleaned.substr(0, cleaned.size() - 1));
  while (cleaned.starts_with(";")) cleaned = trimmed(cleaned.substr(1));
  std::string out;
  for (const char c : cleaned) {
    if (c == ';' && !out.empty() && out.back() == ' ' && out.size() >= 2 && out[out.size() - 2] == ';') continue;
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

std::optional<std::string> lessonOfTags(std::string_view tags) {
  std::size_t start = 0;
  while (start < tags.size()) {
    const auto end = tags.find_first_of(" \t", start);
    std::string_view tag = tags.substr(start, end == std::string_view::npos ? end : end - start);
    start = end == std::string_view::npos ? tags.size() : end + 1;
    if (const auto level = tag.rfind("::"); level != std::string_view::npos) tag.remove_prefix(level + 2);
    const std::string name = folded(tag);
    for (std::string_view prefix : {"lektion", "lesson", "l"}) {
      if (!name.starts_with(prefix)) continue;
      std::string_view number = std::string_view(name).substr(prefix.size());
      if (!number.empty() && (number[0] == '_' || number[0] == '-' || number[0] == '.')) number.remove_prefix(1);
      if (isDigits(number)) return std::string(number);
      break;
    }
  }
  return std::nullopt;
}

std::string spreadsheetSafe(std::string_view field) {
  if (field == formats::noSecondTranslation || formulaAfterApostrophes(field) == std::string_view::npos) {
    return std::string(field);
  }
  return "'" + std::string(field);
}

std::string fromSpreadsheetSafe(std::string_view field) {
  const auto first = formulaAfterApostrophes(field);
  if (first == std::string_view::npos || first == 0) return std::string(field);
  return std::string(field.substr(1));
}

namespace {

// The first line that is not UTF-8 refuses the whole file.
std::optional<Finding> notUtf8(std::string_view text) {
  const int bad = firstBadUtf8Line(text);
  if (bad == 0) return std::nullopt;
  return Finding{
      bad, lineText(bad) +
               ": die Datei ist nicht in UTF-8 geschrieben. Bitte im Tabellenprogramm als „CSV (UTF-8)“ speichern."};
}

// Where the fields of an entry stand in the rows of a word list, and how
// they are read.
struct ListLayout {
  std::optional<Columns> named;  // from the header row or a "#columns:" line
  std::size_t firstRow = 0;      // 1 when the first row is the header row
  std::set<int> skipped;         // flash-card columns that hold no field of an entry
  std::optional<int> tagsColumn;
  bool flashCards = false;
  bool html = true;  // flash-card fields are HTML
  std::string tags;  // the tags of every card
};

// The columns a flash-card "#columns:" line names, and its tags column.
void readColumnsLine(std::string_view columns, char separator, ListLayout& layout) {
  const Table names = parseRows(columns, separator);
  if (names.rows.empty()) return;
  const std::vector<std::string>& fields = names.rows[0].fields;
  layout.named = headerColumns(fields);
  for (std::size_t i = 0; i < fields.size() && !layout.tagsColumn; ++i) {
    if (folded(trimmed(fields[i])) == "tags") {
      layout.tagsColumn = static_cast<int>(i);
      layout.skipped.insert(static_cast<int>(i));
    }
  }
}

ListLayout listLayout(const FileHeaders& headers, const std::vector<Row>& rows, char separator) {
  ListLayout layout;
  layout.skipped = headers.skippedColumns;
  layout.tagsColumn = headers.tagsColumn;
  layout.html = headers.html;
  layout.tags = headers.tags;
  if (headers.columns) readColumnsLine(*headers.columns, separator, layout);
  if (!layout.named && !rows.empty()) {
    if ((layout.named = headerColumns(rows[0].fields))) layout.firstRow = 1;
  }
  // A flash-card export says so in its header lines; a plain one is two
  // tab-separated columns.
  layout.flashCards =
      headers.cardKeys || (!layout.named && separator == '\t' && !rows.empty() &&
                           std::all_of(rows.begin(), rows.end(), [](const Row& r) { return r.fields.size() == 2; }));
  return layout;
}

// The fields of one row: a missing column reads as empty.
struct FieldReader {
  const Row& row;
  const ListLayout& layout;

  std::string raw(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= row.fields.size()) return {};
    return row.fields[static_cast<std::size_t>(index)];
  }
  // A field as the dictionary takes it: one line, plain text on flash cards.
  std::string clean(int index) const {
    return oneLine(layout.flashCards ? plainCardText(raw(index), layout.html) : raw(index));
  }
};

// The fields that the named columns hold. The entry of a row has its lesson
// as it stands; entryOfRow settles it.
WordEntry fieldsOfNamedColumns(const FieldReader& read, const Columns& columns) {
  WordEntry entry;
  for (Line line : formats::dictionaryLines) field(entry, line) = read.clean(columns[at(line)]);
  if (read.layout.flashCards && columns[at(Line::translation2)] < 0) {
    std::tie(entry.german1, entry.german2) = splitMeanings(entry.german1);
  }
  return entry;
}

// Front and back of a flash card; the further fields that hold something go
// to extraColumns.
WordEntry fieldsOfFlashCard(const FieldReader& read, std::set<int>& extraColumns) {
  std::vector<int> remaining;
  for (int i = 0; static_cast<std::size_t>(i) < read.row.fields.size(); ++i) {
    if (!read.layout.skipped.contains(i)) remaining.push_back(i);
  }
  remaining.resize(std::max<std::size_t>(remaining.size(), 2), -1);
  WordEntry entry;
  entry.latin = read.clean(remaining[0]);
  std::tie(entry.german1, entry.german2) = splitMeanings(read.clean(remaining[1]));
  for (std::size_t k = 2; k < remaining.size(); ++k) {
    if (!trimmed(read.raw(remaining[k])).empty()) extraColumns.insert(remaining[k]);
  }
  return entry;
}

// The five columns in the order of the dictionary's lines; nullopt when a
// further column holds something.
std::optional<WordEntry> fieldsInOrder(const FieldReader& read) {
  for (std::size_t k = formats::linesPerEntry; k < read.row.fields.size(); ++k) {
    if (!read.row.fields[k].empty()) return std::nullopt;
  }
  WordEntry entry;
  for (Line line : formats::dictionaryLines) field(entry, line) = read.clean(static_cast<int>(at(line)));
  return entry;
}

// What the rows say about the list as a whole, for the notes at its end.
struct ListTally {
  std::vector<int> withoutLesson;  // rows without a lesson, when no --lektion gives one
  bool anyLesson = false;
  std::set<int> extraColumns;  // flash-card fields beyond front and back
};

// The lesson of an entry: its own, else the one of --lektion, else 1; an
// unusable one is replaced by the one of --lektion (with a note) or, without
// it, leaves the entry out (nullopt, with a problem).
std::optional<std::string> settledLesson(std::string lesson, int line, const ImportOptions& options, ListTally& tally,
                                         ImportResult& result) {
  if (lesson.empty()) {
    if (!options.lesson) tally.withoutLesson.push_back(line);
    return options.lesson.value_or("1");
  }
  tally.anyLesson = true;
  if (validLesson(lesson)) return lesson;
  const std::string what =
      lineText(line) + ": die Lektion " + quotedText(lesson) + " ist keine ganze Zahl von 1 bis 9999; ";
  if (!options.lesson) {
    result.problems.push_back(
        {line, what + "der Eintrag wurde nicht übernommen (mit --lektion N bekommt er Lektion N)."});
    return std::nullopt;
  }
  result.notes.push_back({line, what + "der Eintrag bekommt Lektion " + *options.lesson + " (--lektion)."});
  return *options.lesson;
}

// The entry of one row; nullopt (with a problem) when it cannot be taken.
std::optional<WordEntry> entryOfRow(const Row& row, const ListLayout& layout, const ImportOptions& options,
                                    ListTally& tally, ImportResult& result) {
  const FieldReader read{row, layout};
  if (row.lastLine > row.line) {
    result.notes.push_back({row.line, lineText(row.line) + ": ein Feld in Anführungszeichen reicht bis " +
                                          lineText(row.lastLine) + "; seine Zeilenumbrüche wurden zu Leerzeichen."});
  }
  std::optional<WordEntry> fields;
  if (layout.named) {
    fields = fieldsOfNamedColumns(read, *layout.named);
  } else if (layout.flashCards) {
    fields = fieldsOfFlashCard(read, tally.extraColumns);
  } else if (!(fields = fieldsInOrder(read))) {
    result.problems.push_back(
        {row.line, lineText(row.line) + ": mehr als fünf Spalten; der Eintrag wurde nicht übernommen."});
    return std::nullopt;
  }
  WordEntry& entry = *fields;
  entry.sourceLine = row.line;
  std::string lesson = trimmed(entry.lesson);
  if (layout.flashCards && lesson.empty()) {
    const std::string tags = layout.tagsColumn ? read.raw(*layout.tagsColumn) : std::string();
    lesson = lessonOfTags(tags).value_or(lessonOfTags(layout.tags).value_or(""));
  }
  if (entry.german2.empty()) entry.german2 = formats::noSecondTranslation;
  if (entry.latin.empty()) {
    result.problems.push_back(
        {row.line, lineText(row.line) + ": das lateinische Wort fehlt; der Eintrag wurde nicht übernommen."});
    return std::nullopt;
  }
  if (entry.german1.empty()) {
    result.problems.push_back(
        {row.line, lineText(row.line) + ": die deutsche Bedeutung fehlt; der Eintrag wurde nicht übernommen."});
    return std::nullopt;
  }
  std::optional<std::string> settled = settledLesson(std::move(lesson), row.line, options, tally, result);
  if (!settled) return std::nullopt;
  entry.lesson = std::move(*settled);
  return std::move(entry);
}

// The notes about the list as a whole: rows without lessons, and flash-card
// fields that were left out.
void noteWholeList(const ListTally& tally, bool flashCards, std::vector<Finding>& notes) {
  if (!tally.withoutLesson.empty()) {
    if (!tally.anyLesson) {
      notes.push_back({0, std::string(flashCards ? "Die Karteikarten nennen keine Lektion (etwa mit dem "
                                                   "Schlagwort „lektion12“)"
                                                 : "Die Liste nennt keine Lektionen") +
                              "; alle Einträge bekommen Lektion 1 (--lektion N wählt eine andere)."});
    } else {
      for (int line : tally.withoutLesson) {
        notes.push_back({line, lineText(line) +
                                   ": keine Lektion angegeben; der Eintrag bekommt Lektion 1 (--lektion N wählt "
                                   "eine andere)."});
      }
    }
  }
  if (!tally.extraColumns.empty()) {
    notes.push_back({0, "Die Karteikarten haben weitere Felder (" + columnList(tally.extraColumns) +
                            "); übernommen wurden nur Vorder- und Rückseite."});
  }
}

// The first character of a field that code page 437 lacks (with replace:
// that has no nearest letter either).
char32_t firstMissingCharacter(std::string_view field, bool replace) {
  std::size_t pos = 0;
  while (pos < field.size()) {
    const char32_t cp = platform::cp437::decodeUtf8(field, pos);
    const auto byte = platform::cp437::fromUnicode(cp, ControlMode::asControl);
    if (!(byte && *byte >= 32) && (!replace || nearestText(cp).empty())) return cp;
  }
  return 0;
}

// Why an entry cannot stand in the dictionary: a field with a character that
// code page 437 lacks, or longer than the program reads; nullopt when it can.
std::optional<Finding> unwritable(const WordEntry& entry, bool replace) {
  for (Line line : formats::dictionaryLines) {
    const std::string& text = field(entry, line);
    const auto converted = toDictionaryText(text, replace);
    if (!converted) {
      return Finding{entry.sourceLine,
                     lineText(entry.sourceLine) + ": das Zeichen " +
                         codePointName(firstMissingCharacter(text, replace)) +
                         " gibt es in Codepage 437 nicht; der Eintrag wurde nicht übernommen" +
                         (replace ? "." : " (--replace ersetzt es, wo ein ähnlicher Buchstabe existiert).")};
    }
    if (converted->size() > maxLineLength) {
      return Finding{
          entry.sourceLine,
          lineText(entry.sourceLine) + ": ein Feld ist länger als 255 Zeichen; der Eintrag wurde nicht übernommen."};
    }
  }
  return std::nullopt;
}

// Characters and lengths are judged as the dictionary will hold them: the
// entries it cannot hold are left out and reported.
void keepWritable(std::vector<WordEntry>& entries, bool replace, std::vector<Finding>& problems) {
  std::vector<WordEntry> writable;
  for (WordEntry& entry : entries) {
    if (auto problem = unwritable(entry, replace)) {
      problems.push_back(std::move(*problem));
    } else {
      writable.push_back(std::move(entry));
    }
  }
  entries = std::move(writable);
}

}  // namespace

ImportResult importWordList(std::string_view text, const ImportOptions& options) {
  ImportResult result;
  text = withoutMark(text);
  if ((result.error = notUtf8(text))) return result;
  const FileHeaders headers = readHeaders(text);
  result.notes = headers.notes;
  const std::string_view body = text.substr(headers.length);
  const char separator = options.separator.value_or(headers.separator.value_or(detectSeparator(body)));
  Table table = parseRows(body, separator, headers.lines + 1);
  if (table.error) {
    result.error = table.error;
    return result;
  }
  std::vector<Row>& rows = table.rows;
  for (Row& row : rows) {
    for (std::string& field : row.fields) field = fromSpreadsheetSafe(field);
  }
  const ListLayout layout = listLayout(headers, rows, separator);
  result.header = layout.named.has_value();
  result.flashCards = layout.flashCards;
  ListTally tally;
  for (std::size_t r = layout.firstRow; r < rows.size(); ++r) {
    if (auto entry = entryOfRow(rows[r], layout, options, tally, result)) result.entries.push_back(std::move(*entry));
  }
  noteWholeList(tally, layout.flashCards, result.notes);
  keepWritable(result.entries, options.replace, result.problems);
  auto byLine = [](const Finding& a, const Finding& b) { return a.line < b.line; };
  std::stable_sort(result.problems.begin(), result.problems.end(), byLine);
  std::stable_sort(result.notes.begin(), result.notes.end(), byLine);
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
    for (Line line : formats::dictionaryLines) {
      const auto converted = toDictionaryText(field(entry, line), replace);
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
  const std::size_t complete = lines.size() / formats::linesPerEntry * formats::linesPerEntry;
  for (std::size_t i = 0; i < complete; i += formats::linesPerEntry) {
    WordEntry& entry = entries.emplace_back();
    for (Line line : formats::dictionaryLines) {
      field(entry, line) = platform::cp437::toUtf8(lines[formats::lineOfEntry(i, line)], ControlMode::asControl);
    }
    entry.sourceLine = static_cast<int>(i + 1);
  }
  if (complete != lines.size()) {
    problems.push_back(
        {static_cast<int>(complete + 1), "Die letzten " + std::to_string(lines.size() - complete) + " Zeilen ab " +
                                             lineText(static_cast<int>(complete + 1)) +
                                             " bilden keinen ganzen Eintrag und wurden nicht übernommen."});
  }
  return entries;
}

std::string exportText(const std::vector<WordEntry>& entries, const ExportFormat& format) {
  const char separator = format.separator;
  auto cell = [separator](const std::string& field) {
    std::string text = spreadsheetSafe(field);
    bool quote = text.find_first_of("\"\r\n\t") != std::string::npos || text.find(separator) != std::string::npos ||
                 text.starts_with('#');
    if (separator == '\t') {
      // A tab separates exactly and fields stand as they are: only a quote
      // at the start makes a field a quoted one when it is read back.
      quote = text.find_first_of("\t\r\n") != std::string::npos || text.starts_with('"') || text.starts_with('#');
    } else {
      quote = quote || text.find_first_of(",;") != std::string::npos ||
              (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    }
    if (!quote) return text;
    std::string out = "\"";
    for (char c : text) {
      if (c == '"') out += '"';
      out += c;
    }
    return out + "\"";
  };
  const std::string_view lineEnd = format.crlf ? "\r\n" : "\n";
  std::string out;
  if (format.byteOrderMark) out += byteOrderMark;
  if (format.header) {
    bool firstName = true;
    // The names of the columns, in the order of the dictionary's lines.
    constexpr std::array<std::string_view, formats::linesPerEntry> names = {"latein", "deutsch", "deutsch2", "hinweis",
                                                                            "lektion"};
    for (std::string_view name : names) {
      if (!firstName) out += separator;
      out += name;
      firstName = false;
    }
    out += lineEnd;
  }
  for (const WordEntry& e : entries) {
    for (Line line : formats::dictionaryLines) {
      if (line != formats::dictionaryLines.front()) out += separator;
      out += cell(field(e, line));
    }
    out += lineEnd;
  }
  return out;
}

namespace {

// Lines longer than the program reads.
void findLongLines(const std::vector<std::string>& lines, std::vector<Finding>& findings) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() > maxLineLength) {
      findings.push_back({static_cast<int>(i + 1), lineText(static_cast<int>(i + 1)) + " ist " +
                                                       std::to_string(lines[i].size()) +
                                                       " Zeichen lang; das Programm liest nur 255."});
    }
  }
}

// Where the lines of the entries stop standing in fives: the entry whose
// lesson line is no number, and how many lines it lacks (below 0) or has too
// many.
struct Shift {
  std::size_t entry = 0;
  int offset = 0;
};

// Where the lessons stop being numbers, a line is missing or one too many;
// the lesson lines of the later entries then stand a few lines off. Only a
// file whose lessons are mostly numbers can tell.
std::optional<Shift> firstShift(const std::vector<std::string>& lines, std::size_t entryCount) {
  const auto numbers = std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return isDigits(l); });
  const bool lessonsAreNumbers = static_cast<std::size_t>(numbers) * formats::linesPerEntry >= lines.size() / 2;
  if (!lessonsAreNumbers) return std::nullopt;
  auto lessonAt = [&](std::size_t index) { return index < lines.size() && isDigits(lines[index]); };
  auto lessonLine = [](std::size_t entry) {
    return formats::lineOfEntry(formats::linesPerEntry * entry, Line::lesson);
  };
  // Whether the lesson lines of the (at most 20) entries after k all stand
  // offset lines off.
  auto laterLessonsStandOff = [&](std::size_t k, int offset) {
    int compared = 0;
    for (std::size_t j = k + 1; j < entryCount && compared < 20; ++j, ++compared) {
      const auto index = static_cast<std::ptrdiff_t>(lessonLine(j)) + offset;
      if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) break;
      if (!lessonAt(static_cast<std::size_t>(index))) return false;
    }
    return compared > 0;
  };
  for (std::size_t k = 0; k < entryCount; ++k) {
    if (lessonAt(lessonLine(k))) continue;
    for (int offset : {-1, 1, -2, 2, -3, 3, -4, 4}) {
      if (laterLessonsStandOff(k, offset)) return Shift{k, offset};
    }
  }
  return std::nullopt;
}

Finding shiftFinding(const Shift& shift) {
  const int line = static_cast<int>(formats::linesPerEntry * shift.entry + 1);
  const int count = shift.offset < 0 ? -shift.offset : shift.offset;
  const std::string what =
      shift.offset < 0
          ? (count == 1 ? "fehlt eine Zeile" : "fehlen " + std::to_string(count) + " Zeilen")
          : (count == 1 ? "steht eine Zeile zu viel" : "stehen " + std::to_string(count) + " Zeilen zu viel");
  return {line, "Ab Eintrag " + std::to_string(shift.entry + 1) + " (" + lineText(line) +
                    ") sind die Zeilen verschoben: in diesem Eintrag " + what +
                    ". Die Einträge danach werden nicht weiter geprüft."};
}

// A line count that is no multiple of five, or more than the program reads.
void findLineCountProblems(std::size_t lineCount, std::vector<Finding>& findings) {
  if (lineCount % formats::linesPerEntry != 0) {
    findings.push_back(
        {0, "Die Datei hat " + germanNumber(lineCount) + " Zeilen; ein Wörterbuch hat fünf Zeilen je Eintrag."});
  }
  if (lineCount > formats::maxDictionaryLines) {
    findings.push_back({0, "Die Datei hat " + germanNumber(lineCount) + " Zeilen; das Programm liest höchstens " +
                               germanNumber(formats::maxDictionaryLines) + " Zeilen, also " +
                               germanNumber(formats::maxDictionaryEntries) +
                               " Einträge. „latein-vok export“ und „latein-vok import --teilen“ verteilen sie auf "
                               "mehrere Wörterbücher."});
  }
}

// Empty Latin or German lines and a lesson that is no whole number from 1
// to 9999, in the entry whose first line is lines[first].
void findFieldProblems(const std::vector<std::string>& lines, std::size_t first, std::vector<Finding>& findings) {
  auto at = [&](Line line) { return formats::lineOfEntry(first, line); };
  auto number = [&](Line line) { return static_cast<int>(at(line) + 1); };
  if (trimmed(lines[at(Line::latin)]).empty()) {
    findings.push_back({number(Line::latin), lineText(number(Line::latin)) + ": das lateinische Wort fehlt."});
  }
  for (Line german : {Line::translation1, Line::translation2}) {
    if (trimmed(lines[at(german)]).empty()) {
      findings.push_back(
          {number(german), lineText(number(german)) + ": die deutsche Zeile ist leer" +
                               (german == Line::translation2 ? " (ohne zweite Bedeutung steht dort \"" +
                                                                   std::string(formats::noSecondTranslation) + "\")."
                                                             : ".")});
    }
  }
  if (!validLesson(lines[at(Line::lesson)])) {
    findings.push_back({number(Line::lesson), lineText(number(Line::lesson)) + ": die Lektion " +
                                                  quotedText(platform::cp437::toUtf8(lines[at(Line::lesson)])) +
                                                  " ist keine ganze Zahl von 1 bis 9999."});
  }
}

// The problems of the fields of the first entryCount entries, and the
// entries among them that stand twice (the same Latin word and first
// translation, whatever the case of their letters).
void findEntryProblems(const std::vector<std::string>& lines, std::size_t entryCount, std::vector<Finding>& findings) {
  std::map<std::string, int> seen;
  for (std::size_t k = 0; k < entryCount && formats::linesPerEntry * (k + 1) <= lines.size(); ++k) {
    const std::size_t first = formats::linesPerEntry * k;
    const int line = static_cast<int>(first + 1);
    findFieldProblems(lines, first, findings);
    const std::string& latin = lines[formats::lineOfEntry(first, Line::latin)];
    const std::string& german = lines[formats::lineOfEntry(first, Line::translation1)];
    std::string key =
        folded(platform::cp437::toUtf8(trimmed(latin))) + '\n' + folded(platform::cp437::toUtf8(trimmed(german)));
    if (const auto [it, fresh] = seen.emplace(std::move(key), line); !fresh) {
      findings.push_back({line, lineText(line) + ": der Eintrag \"" + platform::cp437::toUtf8(latin) +
                                    "\" steht schon in " + lineText(it->second) + "."});
    }
  }
}

}  // namespace

CheckResult checkDictionary(std::string_view bytes) {
  std::vector<Finding> findings;
  const std::vector<std::string> lines = splitLines(bytes);
  if (lines.empty()) {
    findings.push_back({0, "Das Wörterbuch ist leer."});
    return {findings, 0};
  }
  findLongLines(lines, findings);
  const std::size_t entryCount = (lines.size() + formats::linesPerEntry - 1) / formats::linesPerEntry;
  std::size_t checkedEntries = entryCount;
  if (const auto shift = firstShift(lines, entryCount)) {
    findings.push_back(shiftFinding(*shift));
    checkedEntries = shift->entry;
  }
  findLineCountProblems(lines.size(), findings);
  findEntryProblems(lines, checkedEntries, findings);
  std::stable_sort(findings.begin(), findings.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  return {findings, std::min(checkedEntries, lines.size() / formats::linesPerEntry)};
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
  // A leading "-" would read as an option, a leading dot hides the file.
  if (utf8Name.empty() || utf8Name.front() == '.' || utf8Name.front() == '-') return false;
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

std::vector<std::size_t> partSizes(std::size_t entries) {
  const std::size_t parts =
      std::max<std::size_t>(1, (entries + formats::maxDictionaryEntries - 1) / formats::maxDictionaryEntries);
  std::vector<std::size_t> sizes(parts, entries / parts);
  for (std::size_t k = 0; k < entries % parts; ++k) ++sizes[k];
  return sizes;
}

std::string germanNumber(std::size_t number) {
  const std::string digits = std::to_string(number);
  std::string out;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % 3 == 0) out += '.';
    out += digits[k];
  }
  return out;
}

std::string systemErrorText(int error) {
  switch (error) {
    case EACCES: return "keine Berechtigung";
    case EPERM: return "die Aktion ist nicht erlaubt";
    case ENOENT: return "die Datei oder der Ordner existiert nicht";
    case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
    case EISDIR: return "das ist ein Ordner";
    case EEXIST: return "die Datei gibt es schon";
    case ENOSPC: return "auf dem Datenträger ist kein Platz mehr";
    case EDQUOT: return "der zugeteilte Speicherplatz ist aufgebraucht";
    case EROFS: return "der Datenträger ist schreibgeschützt";
    case EIO: return "Ein- oder Ausgabefehler des Datenträgers";
    case ENAMETOOLONG: return "der Dateiname ist zu lang";
    case ELOOP: return "zu viele symbolische Verknüpfungen hintereinander";
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    case EFBIG: return "die Datei wäre zu groß";
    case EBUSY:
    case ETXTBSY: return "die Datei wird gerade benutzt";
    case EXDEV: return "die Datei liegt auf einem anderen Datenträger";
    case ENOMEM: return "nicht genug Arbeitsspeicher";
    case EPIPE: return "der Empfänger der Ausgabe hat beendet";
    case EINVAL: return "ungültige Angabe";
    case ENXIO:
    case ENODEV: return "das Gerät gibt es nicht";
    default: return "Systemfehler " + std::to_string(error);
  }
}

}  // namespace vok
