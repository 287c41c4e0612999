#include "databuild/databuild.h"

namespace databuild {

// Files whose source lines are the delivered lines as they stand.
std::vector<OutputLine> buildPlainText(const Source& source, Problems&) {
  std::vector<OutputLine> lines;
  lines.reserve(source.lines.size());
  for (const SourceLine& line : source.lines) lines.push_back({line.number, line.text});
  return lines;
}

}  // namespace databuild
