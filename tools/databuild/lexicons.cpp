// sprichwo.rte and schimpf.lat: records of a fixed number of lines, one field
// a line, with no header and no separator. The source is the delivered text;
// the builder only checks that the records hold together, because a lost or
// extra line would shift every later record by one field.

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "databuild/databuild.h"

namespace databuild {
namespace {

struct Layout {
  std::vector<std::string> fields;  // names of the lines of a record, in order
  std::size_t maxLength;            // characters of a field that fit its screen column
  std::string record;               // what a record is, for messages
};

// Characters, not bytes: every character is one column on the screen.
std::size_t displayLength(const std::string& utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<OutputLine> buildLexicon(const Source& source, Problems& problems, const Layout& layout) {
  const std::size_t size = layout.fields.size();
  std::vector<OutputLine> lines;
  lines.reserve(source.lines.size());
  for (const SourceLine& line : source.lines) lines.push_back({line.number, line.text});

  if (source.lines.empty()) problems.error(source, "no " + layout.record + " at all");
  if (const std::size_t rest = source.lines.size() % size; rest != 0) {
    const int first = source.lines[source.lines.size() - rest].number;
    problems.error(source, first,
                   "the last " + layout.record + " has " + std::to_string(rest) + " of its " + std::to_string(size) +
                       " lines (a line lost or added shifts every record after it)");
  }
  std::map<std::string, int> seen;
  for (std::size_t i = 0; i < source.lines.size(); ++i) {
    const SourceLine& line = source.lines[i];
    const std::string& field = layout.fields[i % size];
    if (line.text.empty()) {
      problems.error(source, line.number,
                     "empty " + field + " (line " + std::to_string(i % size + 1) + " of the " + layout.record +
                         " starting at line " + std::to_string(line.number - static_cast<int>(i % size)) + ")");
      continue;
    }
    if (line.text.front() == ' ' || line.text.back() == ' ') {
      problems.error(source, line.number, field + " starts or ends with a blank");
    }
    if (const std::size_t length = displayLength(line.text); length > layout.maxLength) {
      problems.error(source, line.number,
                     field + " has " + std::to_string(length) + " characters, more than the " +
                         std::to_string(layout.maxLength) + " of its column");
    }
    if (i % size == 0) {
      if (const auto [at, added] = seen.emplace(line.text, line.number); !added) {
        problems.error(
            source, line.number,
            layout.record + " \"" + line.text + "\" stands twice (first at line " + std::to_string(at->second) + ")");
      }
    }
  }
  return lines;
}

}  // namespace

// Latin, first and second German translation, author, source; each field is
// shown right-aligned in the 70 columns after its label.
std::vector<OutputLine> buildProverbs(const Source& source, Problems& problems) {
  static const Layout layout{
      {"Latin proverb", "first translation", "second translation", "author", "source"}, 70, "proverb"};
  return buildLexicon(source, problems, layout);
}

// Latin, first and second German translation; the list shows each in a
// column of 24.
std::vector<OutputLine> buildCurseWords(const Source& source, Problems& problems) {
  static const Layout layout{{"Latin word", "first translation", "second translation"}, 24, "curse word"};
  return buildLexicon(source, problems, layout);
}

}  // namespace databuild
