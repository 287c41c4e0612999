// verben.lat: the six person forms of every verb the conjugation menus offer,
// in every tense, mode and voice the choice screens let the pupil pick.
//
// Source format, one block per record (blank lines and # comments between):
//   [laudare | Präsens | Indikativ | Aktiv]
//     1.Sg.  laudo
//     2.Sg.  laudas
//     ...
//     3.Pl.  laudant
// Delivered: ten lines per record, the four head fields and the six forms.
// The verbs, the names and the refusals are those of formats/verb_keys.h.

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "databuild/databuild.h"
#include "formats/verb_keys.h"
#include "platform/cp437.h"

namespace databuild {
namespace {

// The order is a rule of the format: the label expected on a form line is the one at the index of
// forms already read.
constexpr std::array<std::string_view, 6> kPersonLabels = {"1.Sg.", "2.Sg.", "3.Sg.", "1.Pl.", "2.Pl.", "3.Pl."};

// The names of tense, mode and voice as the source writes them (UTF-8), in
// the order of the program's choices.
template <std::size_t N>
std::vector<std::string> sourceNames(const std::array<std::string_view, N>& names) {
  // The tables hold code page 437 while the source is UTF-8, so a name with an umlaut would never
  // match without this conversion.
  std::vector<std::string> utf8;
  utf8.reserve(N);
  for (std::string_view name : names) utf8.push_back(platform::cp437::toUtf8(name));
  return utf8;
}
// In these three lists the position of a name is the number that formats::canBeChosen receives, so
// they must keep the order of the tables.
const std::vector<std::string> kTenses = sourceNames(formats::tenseNames);
const std::vector<std::string> kModes = sourceNames(formats::modeNames);
const std::vector<std::string> kVoices = sourceNames(formats::voiceNames);

constexpr std::size_t kMaxLineLength = 255;  // the program keeps no more of a line

using Combination = std::tuple<std::string, std::string, std::string, std::string>;

// The position of a name in its list, or -1.
int positionOf(const std::vector<std::string>& names, std::string_view name) {
  const auto at = std::find(names.begin(), names.end(), name);
  return at == names.end() ? -1 : static_cast<int>(at - names.begin());
}

bool contains(const std::vector<std::string>& names, std::string_view name) { return positionOf(names, name) >= 0; }

bool isMenuVerb(std::string_view infinitive) {
  for (const formats::VerbMenu& menu : formats::verbMenus) {
    if (formats::isAmong(infinitive, menu.infinitives)) return true;
  }
  return false;
}

// The refusals are those of the program's choice screens.
bool canBeChosen(std::string_view infinitive, std::string_view tense, std::string_view mode, std::string_view voice) {
  // An unknown name would be passed on as -1. The callers here avoid that: they use names from the
  // lists themselves or from a head that was found valid.
  return formats::canBeChosen(infinitive, positionOf(kTenses, tense), positionOf(kModes, mode),
                              positionOf(kVoices, voice));
}

std::string describe(const Combination& c) {
  return "[" + std::get<0>(c) + " | " + std::get<1>(c) + " | " + std::get<2>(c) + " | " + std::get<3>(c) + "]";
}

std::string choices(const auto& names) {
  std::string text;
  for (std::string_view name : names) {
    text += text.empty() ? "" : ", ";
    text += name;
  }
  return text;
}

// Characters, not bytes: each one becomes one byte of code page 437.
std::size_t characterCount(std::string_view utf8) {
  // Bytes of the form 10xxxxxx continue a character and are not counted: "Präsens" has 8 bytes but
  // 7 characters.
  std::size_t count = 0;
  for (char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Text of blanks alone has no first character to cut from, so it ends here as an empty view. The
  // result points into the caller's text, which must outlive it.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

struct Field {
  int line = 0;
  std::string text;
};

// One block of the source. headValid stays false when the head is unusable; the combination then
// must not be relied on, but the record still collects its form lines.
struct Record {
  int headLine = 0;
  Combination combination;
  bool headValid = false;
  std::vector<Field> forms;
};

// Reads the source line by line into records. While open_ is true, the last element of records_ is
// the one that takes form lines; a new head or the end of the source closes it and checks its
// number of forms. Faults are reported and reading goes on.
class VerbSourceReader {
 public:
  VerbSourceReader(const Source& source, Problems& problems) : source_(source), problems_(problems) {}

  std::vector<Record> read() {
    for (const SourceLine& line : source_.lines) readLine(line);
    // No head follows the last record, so its forms are counted here.
    closeRecord();
    // The records are moved out of the reader, so read() is meant to be called once.
    return std::move(records_);
  }

 private:
  void readLine(const SourceLine& line) {
    // The copy has to live until the end of this method because text is a view into it; what is
    // kept in a record is copied out.
    std::string spaced = line.text;
    for (char& c : spaced) {
      if (c == '\t' || c == '\r') {
        fault(line.number, "tab or carriage return in the line; use blanks and LF line ends");
        c = ' ';  // read on, so that one slip gives one message
      }
    }
    const std::string_view text = trimmed(spaced);
    if (text.empty() || text.front() == '#') return;
    if (text.front() == '[') {
      closeRecord();
      readHead(line.number, text);
    } else {
      readForm(line.number, text);
    }
  }

  void readHead(int number, std::string_view text) {
    Record record;
    record.headLine = number;
    open_ = true;
    // A lone "[" also ends here, so the text has at least two characters when both brackets are
    // cut off below.
    if (text.back() != ']') {
      fault(number, "record head must end with ]");
      // The faulty record is stored all the same, so that the form lines after it do not land in
      // the record before.
      records_.push_back(std::move(record));
      return;
    }
    std::vector<std::string> fields;
    std::string_view rest = text.substr(1, text.size() - 2);
    // Each bar ends a field and the rest after the last bar is one more, so three bars give four
    // fields. Empty fields count: "[a||b]" gives three.
    for (;;) {
      const auto bar = rest.find('|');
      fields.emplace_back(trimmed(rest.substr(0, bar)));
      if (bar == std::string_view::npos) break;
      rest.remove_prefix(bar + 1);
    }
    if (fields.size() != 4) {
      fault(number, "record head needs four fields: [infinitive | tense | mode | voice], found " +
                        std::to_string(fields.size()));
      records_.push_back(std::move(record));
      return;
    }
    // The four fields are checked independently, so one run names each wrong one.
    bool valid = true;
    if (fields[0].empty() || fields[0].find(' ') != std::string::npos || characterCount(fields[0]) > kMaxLineLength) {
      fault(number, "infinitive \"" + fields[0] + "\" must be one word of at most 255 characters");
      valid = false;
    }
    if (!contains(kTenses, fields[1])) {
      fault(number, "unknown tense \"" + fields[1] + "\" (one of " + choices(kTenses) + ")");
      valid = false;
    }
    if (!contains(kModes, fields[2])) {
      fault(number, "unknown mode \"" + fields[2] + "\" (one of " + choices(kModes) + ")");
      valid = false;
    }
    if (!contains(kVoices, fields[3])) {
      fault(number, "unknown voice \"" + fields[3] + "\" (one of " + choices(kVoices) + ")");
      valid = false;
    }
    record.combination = {fields[0], fields[1], fields[2], fields[3]};
    record.headValid = valid;
    records_.push_back(std::move(record));
  }

  void readForm(int number, std::string_view text) {
    if (!open_) {
      fault(number, "form line before the first record head");
      return;
    }
    Record& record = records_.back();
    // The label ends at the first blank: "1.Sg.  laudo" gives "1.Sg." and "laudo". Further single
    // blanks belong to the form, which may be several words.
    const auto blank = text.find(' ');
    const std::string_view label = text.substr(0, blank);
    const std::string_view form = blank == std::string_view::npos ? std::string_view{} : trimmed(text.substr(blank));
    // The position decides which label is due. If the line for 2.Sg. is lost, 3.Sg. is found where
    // 2.Sg. is expected, and the labels after it are reported too.
    const std::size_t index = record.forms.size();
    if (index >= kPersonLabels.size()) {
      fault(number, "more than six forms in the record of line " + std::to_string(record.headLine));
    } else if (label != kPersonLabels[index]) {
      fault(number,
            "expected the label " + std::string(kPersonLabels[index]) + ", found \"" + std::string(label) + "\"");
    }
    if (form.empty()) {
      fault(number, "no form after the label");
    } else if (form.find("  ") != std::string_view::npos) {
      fault(number, "two blanks in a row inside the form \"" + std::string(form) + "\"");
    } else if (characterCount(form) > kMaxLineLength) {
      fault(number, "form longer than 255 characters");
    }
    // A faulty form is stored as well; otherwise the next lines would be compared with the wrong
    // label and the count would be short.
    record.forms.push_back({number, std::string(form)});
  }

  void closeRecord() {
    // Nothing is open before the first head, so the call made there has no effect.
    if (!open_) return;
    open_ = false;
    const Record& record = records_.back();
    if (record.forms.size() != kPersonLabels.size()) {
      fault(record.headLine,
            "record has " + std::to_string(record.forms.size()) + " forms, needs six (1.Sg. to 3.Pl.)");
    }
  }

  void fault(int number, const std::string& message) { problems_.error(source_, number, message); }

  const Source& source_;
  Problems& problems_;
  std::vector<Record> records_;
  bool open_ = false;
};

}  // namespace

// Works in two passes: the first checks the records present and collects their lines, the second
// goes through the combinations that the menus allow and reports those without a record. headLines
// links the two.
std::vector<OutputLine> buildVerbs(const Source& source, Problems& problems) {
  std::vector<Record> records = VerbSourceReader(source, problems).read();

  std::map<Combination, int> headLines;
  std::vector<OutputLine> lines;
  for (const Record& record : records) {
    // The reader has reported this head. Its combination is not entered in headLines, so the
    // intended one may also be listed as missing below.
    if (!record.headValid) continue;
    const auto& [infinitive, tense, mode, voice] = record.combination;
    // emplace keeps the first entry, so a repeated combination is reported with the line of the
    // first record that had it.
    const auto [earlier, isNew] = headLines.emplace(record.combination, record.headLine);
    if (!isNew) {
      problems.error(source, record.headLine,
                     "same verb, tense, mode and voice as the record of line " + std::to_string(earlier->second));
    }
    if (!isMenuVerb(infinitive)) {
      problems.error(source, record.headLine, "verb \"" + infinitive + "\" is not offered by any verb menu");
    } else if (!canBeChosen(infinitive, tense, mode, voice)) {
      problems.error(source, record.headLine, "the choice screens refuse this combination for " + infinitive);
    }
    // The wrong count was reported when the record was closed. Skipping it keeps the output at ten
    // lines per record, and since it is already in headLines it is not called missing as well.
    if (record.forms.size() != kPersonLabels.size()) continue;
    for (const std::string& field : {infinitive, tense, mode, voice}) {
      lines.push_back({record.headLine, field});
    }
    for (const Field& form : record.forms) lines.push_back({form.line, form.text});
  }

  for (const formats::VerbMenu& menu : formats::verbMenus) {
    for (std::string_view infinitive : menu.infinitives) {
      for (const std::string& tense : kTenses) {
        for (const std::string& mode : kModes) {
          for (const std::string& voice : kVoices) {
            // Combinations that the choice screens refuse need no record; the same test above
            // makes a record for one of them a fault.
            if (!canBeChosen(infinitive, tense, mode, voice)) continue;
            const Combination wanted{std::string(infinitive), std::string(tense), std::string(mode),
                                     std::string(voice)};
            if (!headLines.contains(wanted)) {
              problems.error(source, "missing record " + describe(wanted) + " (verb menu " +
                                         std::string(1, menu.conjugationKey) + ")");
            }
          }
        }
      }
    }
  }
  return lines;
}

}  // namespace databuild
