// Word lists for teachers: dictionaries (.vok) read from and written to
// spreadsheet and flash-card files, and the check of a dictionary.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vok {

// One dictionary entry as UTF-8 texts, in the order of the file's five lines.
struct WordEntry {
  std::string latin;
  std::string german1;
  std::string german2;
  std::string remark;
  std::string lesson;
  int sourceLine = 0;  // first line of the entry in its source file
};

// A message about one line of an input or dictionary file.
struct Finding {
  int line = 0;  // 0: the file as a whole
  std::string message;
};

// ---- reading spreadsheet and flash-card files ----

// One row of a separated file with the line it starts on.
struct Row {
  std::vector<std::string> fields;
  int line = 0;
};

// The separator of a file: comma, semicolon or tab, chosen by the number of
// separators outside quotes on the first lines that are not comments.
char detectSeparator(std::string_view text);

// Splits UTF-8 text into rows as spreadsheets write them: fields in double
// quotes may hold separators, doubled quotes and line breaks. A byte order
// mark and CR LF line ends are taken off; empty lines are skipped, and so are
// the "#key:value" lines that flash-card programs put at the top.
std::vector<Row> parseRows(std::string_view text, char separator);

struct ImportOptions {
  std::optional<char> separator;  // detected when not given
  bool replace = false;           // nearest letter for characters outside code page 437
  std::string defaultLesson = "1";
};

struct ImportResult {
  std::vector<WordEntry> entries;  // the entries that can be written
  std::vector<Finding> problems;   // entries left out, with the reason
  bool header = false;
  bool flashCards = false;
};

// Turns the rows of a word list into entries: columns in the order Latin,
// German 1, German 2, remark, lesson, or as a header row names them; two
// columns without header are flash cards "front TAB back" whose back may hold
// several meanings separated by ";" or ",".
ImportResult importWordList(std::string_view text, const ImportOptions& options);

// Removes HTML tags, [sound:...] references and the common HTML entities of
// a flash-card field, and trims blanks.
std::string plainCardText(std::string_view field);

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

// The entries as UTF-8 CSV with a header row, or tab-separated without one.
std::string exportText(const std::vector<WordEntry>& entries, bool tsv);

// ---- the check before a dictionary is handed out ----

// Everything wrong with a dictionary's structure and fields: a line count
// that is not a multiple of five (and the entry where the shift begins),
// lines over 255 characters, empty Latin or German lines, lessons that are
// not numbers, entries that stand twice.
struct CheckResult {
  std::vector<Finding> findings;
  std::size_t soundEntries = 0;  // entries before a shift of the lines
};
CheckResult checkDictionary(std::string_view bytes);

// The Latin words of the entries (letters only, lower case, each once), for
// the morphology check.
std::vector<std::string> latinWords(const std::vector<WordEntry>& entries);

// Whether a dictionary name (without ".vok") can be opened by the program:
// letters (umlauts too), digits, "-" and "_", no leading dot.
bool validDictionaryName(std::string_view utf8Name);

}  // namespace vok
