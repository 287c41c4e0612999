// Word lists for teachers: dictionaries (.vok) read from and written to
// spreadsheet and flash-card files, and the check of a dictionary.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/dictionary_layout.h"

namespace vok {

// One dictionary entry as UTF-8 texts, a field for each line of
// formats::DictionaryLine.
struct WordEntry {
  std::string latin;
  std::string german1;
  std::string german2;  // formats::noSecondTranslation when there is none
  std::string remark;
  std::string lesson;
  int sourceLine = 0;  // first line of the entry in its source file
};

// The field of an entry that holds the given line of the dictionary.
std::string& field(WordEntry& entry, formats::DictionaryLine line);
const std::string& field(const WordEntry& entry, formats::DictionaryLine line);

// A message about one line of an input or dictionary file.
struct Finding {
  int line = 0;  // 0: the file as a whole
  std::string message;
};

// ---- lessons ----

// A lesson as the dictionaries hold it: a whole number from 1 to 9999.
bool validLesson(std::string_view text);

// The lessons chosen for an export: "5", "5-7" or "3,5,8-10".
class LessonSelection {
 public:
  static std::optional<LessonSelection> parse(std::string_view text);
  bool contains(std::string_view lesson) const;

 private:
  std::vector<std::pair<int, int>> ranges_;
};

// ---- reading spreadsheet and flash-card files ----

// One row of a separated file with the lines it stands on.
struct Row {
  std::vector<std::string> fields;
  int line = 0;
  int lastLine = 0;  // later than line when a quoted field holds line breaks
};

struct Table {
  std::vector<Row> rows;
  // A quote at the start of a field that is never closed, or closed in the
  // middle of a field: the rows after it would be joined, so none is used.
  std::optional<Finding> error;
};

// The separator of a file: comma, semicolon or tab, chosen by the number of
// separators outside quotes on the first lines that are not header lines;
// a flash-card "#separator:" line decides when there is one.
char detectSeparator(std::string_view text);

// Splits UTF-8 text into rows as spreadsheets write them: fields in double
// quotes may hold separators, doubled quotes and line breaks. A byte order
// mark and CR LF line ends are taken off, empty lines are skipped; firstLine
// is the line number of the text's first line.
Table parseRows(std::string_view text, char separator, int firstLine = 1);

struct ImportOptions {
  std::optional<char> separator;  // from the file's header lines or detected when not given
  bool replace = false;           // nearest letter for characters outside code page 437
  // The lesson for rows without a usable one; without it such rows are
  // reported, and rows without a lesson get lesson 1.
  std::optional<std::string> lesson;
};

struct ImportResult {
  std::vector<WordEntry> entries;  // the entries that can be written
  std::vector<Finding> problems;   // one for each entry left out, with the reason
  std::vector<Finding> notes;      // what was written otherwise than it stands in the file
  std::optional<Finding> error;    // the file cannot be read as a whole: nothing is written
  bool header = false;
  bool flashCards = false;
};

// Turns the rows of a word list into entries: columns in the order Latin,
// German 1, German 2, remark, lesson, or as a header row names them. A
// flash-card export (its "#key:value" header lines, or two tab-separated
// columns without header) gives front and back, the back split into two
// meanings at ";" or ",", and the lesson from a tag such as "lektion12".
ImportResult importWordList(std::string_view text, const ImportOptions& options);

// Removes HTML tags, [sound:...] references and HTML entities of a
// flash-card field (with html false only the sound references), and trims
// blanks.
std::string plainCardText(std::string_view field, bool html = true);

// The lesson named by flash-card tags ("lektion12", "Lesson_3", "L7",
// "Latein::Lektion12"), or nullopt; the number is not checked.
std::optional<std::string> lessonOfTags(std::string_view tags);

// ---- cells that spreadsheets would run as formulas ----

// A cell beginning with =, +, -, @, tab or carriage return is a formula to a
// spreadsheet: it gets a leading apostrophe (so does a cell that already
// begins with apostrophes before such a character, to keep the two apart).
// The lone formats::noSecondTranslation of an entry without second meaning
// stays as it is.
std::string spreadsheetSafe(std::string_view field);
// Takes that apostrophe away again.
std::string fromSpreadsheetSafe(std::string_view field);

// ---- the dictionary file ----

// The lines of a dictionary file (code page 437, CR LF or LF) as they stand.
std::vector<std::string> splitLines(std::string_view bytes);

// Code page 437 text for a field; nullopt when a character is missing from
// the code page (with replace, the nearest letter is taken where one exists).
std::optional<std::string> toDictionaryText(std::string_view utf8, bool replace);

// The five lines of each entry in code page 437 with CR LF. Entries whose
// text code page 437 cannot hold are reported and left out.
std::string dictionaryBytes(const std::vector<WordEntry>& entries, bool replace, std::vector<Finding>& problems);

// The entries of a dictionary as UTF-8; the lines of an incomplete last
// group are reported in problems.
std::vector<WordEntry> readDictionary(std::string_view bytes, std::vector<Finding>& problems);

// How an export is written.
struct ExportFormat {
  char separator = ',';
  bool header = true;          // the row "latein,deutsch,deutsch2,hinweis,lektion"
  bool byteOrderMark = false;  // German spreadsheets take UTF-8 only with it
  bool crlf = true;
};
inline constexpr ExportFormat csvFormat{};
inline constexpr ExportFormat excelFormat{';', true, true, true};
// For flash-card programs: tab-separated, no header row, LF.
inline constexpr ExportFormat tsvFormat{'\t', false, false, false};

// The entries as separated UTF-8 text, every cell safe to open in a spreadsheet.
std::string exportText(const std::vector<WordEntry>& entries, const ExportFormat& format);

// ---- the check before a dictionary is handed out ----

// Everything wrong with a dictionary's structure and fields: a line count
// that is not a multiple of five (and the entry where the shift begins),
// more lines than the program reads, lines over 255 characters, empty Latin
// or German lines, lessons that are not whole numbers from 1 to 9999,
// entries that stand twice.
struct CheckResult {
  std::vector<Finding> findings;
  std::size_t soundEntries = 0;  // entries before a shift of the lines
};
CheckResult checkDictionary(std::string_view bytes);

// The Latin words of the entries (letters only, lower case, each once), for
// the morphology check.
std::vector<std::string> latinWords(const std::vector<WordEntry>& entries);

// Whether a dictionary name (without ".vok") can be opened by the program:
// letters (umlauts too), digits, "-" and "_", not beginning with "-" or a dot.
bool validDictionaryName(std::string_view utf8Name);

// The sizes of the parts a too large list is split into: as few as the
// program's limit allows, as even as possible, in order.
std::vector<std::size_t> partSizes(std::size_t entries);

// A number as German texts write it: 13.107.
std::string germanNumber(std::size_t number);

// The German text of a system error number.
std::string systemErrorText(int error);

}  // namespace vok
