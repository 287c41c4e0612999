// The data-file builder: turns the readable sources of data/ into the files
// the program reads (code page 437, CR LF, scrambled where the file is).
#pragma once

#include <string>
#include <vector>

namespace databuild {

// One line of a source file, UTF-8, without its line end.
struct SourceLine {
  int number = 0;  // 1-based, for messages
  std::string text;
};

struct Source {
  std::string path;
  std::vector<SourceLine> lines;
};

// Collects the faults found in a source; the build fails when there is one.
class Problems {
 public:
  void error(const Source& source, int lineNumber, const std::string& message);
  void error(const Source& source, const std::string& message);
  bool any() const { return count_ > 0; }

 private:
  int count_ = 0;
};

// A delivered line, still UTF-8, with the source line it came from.
struct OutputLine {
  int sourceLine = 0;
  std::string text;
};

// Builders of each kind of file: they check the structure and return the
// lines to deliver. They report faults through problems and never throw.
std::vector<OutputLine> buildPlainText(const Source& source, Problems& problems);
std::vector<OutputLine> buildHelp(const Source& source, Problems& problems);
std::vector<OutputLine> buildNouns(const Source& source, Problems& problems);
std::vector<OutputLine> buildVerbs(const Source& source, Problems& problems);
std::vector<OutputLine> buildProverbs(const Source& source, Problems& problems);
std::vector<OutputLine> buildCurseWords(const Source& source, Problems& problems);

// The topic keys that the program's menus pass to the help viewer.
const std::vector<std::string>& helpTopics();

}  // namespace databuild
