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

// The dictionary of one lesson: the entries of verba.vok with that lesson
// number, in their order.
struct Lesson {
  int number = 0;
  std::vector<OutputLine> lines;
};

// The lessons of a dictionary source, by rising number; a lesson line that
// is no number from 1 to 99 is a fault.
std::vector<Lesson> buildLessons(const Source& source, Problems& problems);

// "lekt07.vok"
std::string lessonFileName(int lesson);

// Writes every lesson's dictionary into folder (plain, code page 437, CR LF)
// and removes the lesson files of lessons that no longer exist.
bool writeLessons(const Source& source, const std::vector<Lesson>& lessons, const std::string& folder,
                  Problems& problems);

// The topic keys that the program's menus pass to the help viewer.
const std::vector<std::string>& helpTopics();

}  // namespace databuild
