// nomen.lat from its readable source.
//
// The source holds one block per record: the key in brackets, then one line
// per case with the singular and the plural form:
//
//   [dominus]
//     Nom.  dominus   domini
//     Gen.  domini    dominorum
//     Dat.  domino    dominis
//     Akk.  dominum   dominos
//     Abl.  domino    dominis
//
// Blank lines and lines starting with '#' are ignored. The delivered record is
// eleven lines: the key in place of the nominative singular, the other four
// singular forms, the five plural forms and an empty separator line. The key
// is the nominative singular itself except for the marked keys, which add a
// letter to it (formats/noun_keys.h).
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "databuild/databuild.h"
#include "formats/noun_keys.h"

namespace databuild {

namespace {

constexpr std::size_t caseCount = 5;
constexpr std::array<std::string_view, caseCount> caseLabels = {"Nom", "Gen", "Dat", "Akk", "Abl"};
constexpr std::string_view caseOrder = "the case lines are Nom., Gen., Dat., Akk., Abl. in this order";

std::vector<std::string> splitWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] != ' ' && text[pos] != '\t') ++pos;
    if (pos > start) words.emplace_back(text.substr(start, pos - start));
  }
  return words;
}

std::string_view trimRight(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// The case of a label such as "Nom." or "Akk", if it is one.
std::optional<std::size_t> caseOfLabel(std::string_view label) {
  if (!label.empty() && label.back() == '.') label.remove_suffix(1);
  for (std::size_t i = 0; i < caseCount; ++i) {
    if (caseLabels[i] == label) return i;
  }
  return std::nullopt;
}

struct Form {
  int line = 0;
  std::string text;
};

struct Record {
  int line = 0;  // the key line
  std::string key;
  std::array<bool, caseCount> seen = {};
  std::optional<std::size_t> lastSlot;
  std::array<Form, caseCount> singular;
  std::array<Form, caseCount> plural;
  bool broken = false;  // a fault was reported; the record is not delivered
};

class NounParser {
 public:
  NounParser(const Source& source, Problems& problems) : source_(source), problems_(problems) {}

  std::vector<OutputLine> run() {
    for (const SourceLine& line : source_.lines) readLine(line);
    finishRecord();
    checkMenuKeys();
    return output_;
  }

 private:
  void readLine(const SourceLine& line) {
    const std::string_view text = trimRight(line.text);
    std::size_t first = 0;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t')) ++first;
    if (first == text.size() || text[first] == '#') return;
    if (text[first] == '[') {
      finishRecord();
      startRecord(line.number, text.substr(first));
      return;
    }
    readCaseLine(line.number, text.substr(first));
  }

  void startRecord(int lineNumber, std::string_view header) {
    record_ = Record{};
    record_->line = lineNumber;
    if (header.size() < 2 || header.back() != ']') {
      error(lineNumber, "a record starts with its key in brackets, such as [dominus]");
      record_->broken = true;
      return;
    }
    const std::string_view key = header.substr(1, header.size() - 2);
    if (splitWords(key).empty()) {
      error(lineNumber, "empty key");
      record_->broken = true;
      return;
    }
    if (key.front() == ' ' || key.front() == '\t' || key.back() == ' ' || key.back() == '\t') {
      error(lineNumber, "blank inside the brackets of key \"" + std::string(key) + "\"");
      record_->broken = true;
    }
    record_->key = std::string(key);
    const auto earlier = keyLines_.find(record_->key);
    if (earlier != keyLines_.end()) {
      error(lineNumber, "duplicate key \"" + record_->key + "\" (first at line " + std::to_string(earlier->second) +
                            "); the program would only ever find the first record");
      record_->broken = true;
    } else {
      keyLines_.emplace(record_->key, lineNumber);
    }
  }

  void readCaseLine(int lineNumber, std::string_view text) {
    const std::vector<std::string> words = splitWords(text);
    if (!record_) {
      error(lineNumber, "forms before the first key; a record starts with its key in brackets");
      return;
    }
    Record& record = *record_;
    const std::optional<std::size_t> slot = caseOfLabel(words.front());
    if (!slot) {
      error(lineNumber,
            "unknown case \"" + words.front() + "\" in " + recordName(record) + "; " + std::string(caseOrder));
      record.broken = true;
      return;
    }
    const std::string label = std::string(caseLabels[*slot]) + ".";
    if (record.seen[*slot]) {
      error(lineNumber, "second line for " + label + " in " + recordName(record));
      record.broken = true;
      return;
    }
    record.seen[*slot] = true;
    if (record.lastSlot && *slot < *record.lastSlot) {
      error(lineNumber, label + " out of order in " + recordName(record) + "; " + std::string(caseOrder));
      record.broken = true;
    }
    record.lastSlot = slot;
    if (words.size() != 3) {
      error(lineNumber, label + " needs 2 forms (singular and plural), found " + std::to_string(words.size() - 1));
      record.broken = true;
      return;
    }
    record.singular[*slot] = {lineNumber, words[1]};
    record.plural[*slot] = {lineNumber, words[2]};
  }

  void finishRecord() {
    if (!record_) return;
    Record& record = *record_;
    std::string missing;
    for (std::size_t i = 0; i < caseCount; ++i) {
      if (record.seen[i]) continue;
      if (!missing.empty()) missing += ", ";
      missing += std::string(caseLabels[i]) + ".";
    }
    // A record without a usable key has been reported already.
    if (!missing.empty() && !record.key.empty()) {
      error(record.line, recordName(record) + " lacks the line of " + missing +
                             "; every record needs the ten forms of the five cases in singular and plural");
      record.broken = true;
    }
    if (!record.broken) checkKeyAgainstNominative(record);
    if (!record.broken) deliver(record);
    record_.reset();
  }

  static std::string recordName(const Record& record) {
    if (record.key.empty()) return "the record of line " + std::to_string(record.line);
    return "record \"" + record.key + "\"";
  }

  // The key is what the pupil sees as the word: it must be the nominative
  // singular, or for a marked key the nominative and its marker letter.
  void checkKeyAgainstNominative(Record& record) {
    const std::string& nominative = record.singular[0].text;
    if (record.key == nominative) {
      if (formats::isMarkedKey(record.key)) {
        error(record.line, "key \"" + record.key + "\" carries a marker letter, so its nominative singular must be \"" +
                               record.key.substr(0, record.key.size() - 1) + "\"");
        record.broken = true;
      }
      return;
    }
    if (formats::isMarkedKey(record.key) && record.key.substr(0, record.key.size() - 1) == nominative) return;
    error(record.line, "key \"" + record.key + "\" differs from its nominative singular \"" + nominative + "\"");
    record.broken = true;
  }

  void deliver(const Record& record) {
    // The first line is both the key and the nominative singular.
    output_.push_back({record.singular[0].line, record.key});
    for (std::size_t i = 1; i < caseCount; ++i) output_.push_back({record.singular[i].line, record.singular[i].text});
    for (const Form& form : record.plural) output_.push_back({form.line, form.text});
    output_.push_back({record.line, ""});
  }

  // The keys come from the table that the program's menus use.
  void checkMenuKeys() {
    formats::forEachMenuKey([this](const formats::KeyMenu& menu, std::string_view key) {
      if (!keyLines_.contains(std::string(key))) {
        error("no record for key \"" + std::string(key) + "\" of the menu " + std::string(menu.name));
      }
    });
  }

  void error(int lineNumber, const std::string& message) { problems_.error(source_, lineNumber, message); }
  void error(const std::string& message) { problems_.error(source_, message); }

  const Source& source_;
  Problems& problems_;
  std::optional<Record> record_;
  std::map<std::string, int> keyLines_;
  std::vector<OutputLine> output_;
};

}  // namespace

std::vector<OutputLine> buildNouns(const Source& source, Problems& problems) {
  return NounParser(source, problems).run();
}

}  // namespace databuild
