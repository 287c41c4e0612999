// The lexicon builder of latein-databuild: sprichwo.rte (five lines a record)
// and schimpf.lat (three). A faulty source is the real one with one fault put
// in, so only that fault is reported; none may deliver a file, because one
// lost line would shift every later record by a field.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "formats/scramble_key.h"
#include "platform/cp437.h"
#include "support/databuild_run.h"

namespace {

namespace fs = std::filesystem;
using testing_support::joinedLines;
using testing_support::readFile;
using testing_support::sourceLines;

// The delivered lines, unscrambled and back in UTF-8.
std::vector<std::string> unscrambled(const std::string& bytes) {
  // The line ends are not scrambled, so the bytes are split first. Each line is then XORed with
  // the key, which undoes the same XOR, and only after that converted from code page 437, since
  // the conversion needs the plain bytes.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back("<no CR LF>");
      break;
    }
    std::string line = bytes.substr(start, end - start);
    for (char& c : line) c = static_cast<char>(static_cast<unsigned char>(c) ^ formats::scrambleKey);
    lines.push_back(platform::cp437::toUtf8(line));
    start = end + 2;
  }
  return lines;
}

// What one builder run needs to know of a lexicon: the kind given to the builder, the name of the
// file and the size of a record. The minimum is a lower bound, so the real source may grow without
// a change here.
struct Lexicon {
  const char* kind;
  const char* file;
  std::size_t recordLines;
  std::size_t minimumRecords;
};

const Lexicon proverbs{"proverbs", "sprichwo.rte", 5, 300};
const Lexicon curseWords{"cursewords", "schimpf.lat", 3, 80};

struct BuildResult {
  int exitCode = 0;
  std::string messages;
  bool delivered = false;
  std::vector<std::string> lines;
};

class LexiconsBuildTest : public testing_support::DataBuildTest {
 protected:
  static std::vector<std::string> real(const Lexicon& lexicon) {
    return sourceLines(readFile(fs::path(LINGUATRIX_SOURCE_DIR) / "data" / lexicon.file));
  }

  // The source is stored under the name "source", which is why the expected messages begin with
  // "source:".
  BuildResult build(const Lexicon& lexicon, const std::string& source) {
    // A file left by an earlier build in the same test would otherwise count as delivered by this
    // one.
    fs::remove(folder_ / lexicon.file);
    const Run run = runBuilder(lexicon.kind, "source", source, lexicon.file, "--scramble");
    BuildResult result;
    result.exitCode = run.exitCode;
    result.messages = run.messages;
    result.delivered = fs::exists(folder_ / lexicon.file);
    // Without a delivered file the lines stay empty.
    if (result.delivered) result.lines = unscrambled(readFile(folder_ / lexicon.file));
    return result;
  }
};

TEST_F(LexiconsBuildTest, TheRealSourcesDeliverWholeRecordsLineForLine) {
  for (const Lexicon& lexicon : {proverbs, curseWords}) {
    SCOPED_TRACE(lexicon.file);
    const std::vector<std::string> source = real(lexicon);
    const BuildResult result = build(lexicon, joinedLines(source));
    ASSERT_EQ(result.exitCode, 0) << result.messages;
    EXPECT_EQ(result.lines, source);
    // The comparison with the source alone would also pass if both had a broken record; the
    // remainder shows that the records are whole.
    EXPECT_EQ(result.lines.size() % lexicon.recordLines, 0u);
    EXPECT_GE(result.lines.size() / lexicon.recordLines, lexicon.minimumRecords);
  }
}

TEST_F(LexiconsBuildTest, TheProverbsKeepTheirFieldsInOrder) {
  const std::vector<std::string> lines = build(proverbs, joinedLines(real(proverbs))).lines;
  // The range of five lines below needs them to exist, so the test stops here if the build gave
  // fewer.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
            (std::vector<std::string>{"Carpe diem.", "Nutze den Tag!", "Pflücke den Tag!", "Horaz", "Carmina 1,11,8"}));
}

struct FaultCase {
  const char* name;
  const Lexicon* lexicon;
  std::vector<std::string> source;
  std::string message;  // must appear in the messages
};

TEST_F(LexiconsBuildTest, EachStructuralFaultIsReportedWithItsLineAndStopsTheBuild) {
  const std::vector<std::string> realProverbs = real(proverbs);
  const std::vector<std::string> realCurses = real(curseWords);
  // Both helpers take the lines by value, so each case changes its own copy and the real sources
  // stay whole for the next one.
  auto with = [](std::vector<std::string> lines, std::size_t index, const std::string& text) {
    lines[index] = text;
    return lines;
  };
  auto without = [](std::vector<std::string> lines, std::size_t index) {
    lines.erase(lines.begin() + static_cast<long>(index));
    return lines;
  };
  // These are indices from 0, while the messages count lines from 1; the helper line() adds the
  // one.
  const std::size_t provLast = realProverbs.size() - 5;  // first line of the last record
  const std::size_t curseLast = realCurses.size() - 3;
  auto line = [](std::size_t index) { return std::to_string(index + 1); };

  // A lost line shows only at the end: 5k lines less one leave 4 for the last record, which still
  // starts at provLast. The added line works through an element holding a line break, which
  // becomes two lines when joined; 3k + 1 lines leave one over, at index curseLast + 3. Widths
  // count characters, not bytes: 69 letters and "ü!" are 71 characters but 72 bytes in UTF-8.
  const std::vector<FaultCase> cases = {
      {"a translation lost in the middle", &proverbs, without(realProverbs, 12),
       "source:" + line(provLast) + ": the last proverb has 4 of its 5 lines"},
      {"a line added", &curseWords, with(realCurses, 4, realCurses[4] + "\n" + realCurses[4]),
       "source:" + line(curseLast + 3) + ": the last curse word has 1 of its 3 lines"},
      {"an empty Latin proverb", &proverbs, with(realProverbs, 10, ""),
       "source:11: empty Latin proverb (line 1 of the proverb starting at line 11)"},
      {"an empty Latin curse word", &curseWords, with(realCurses, 3, ""),
       "source:4: empty Latin word (line 1 of the curse word starting at line 4)"},
      {"an empty author", &proverbs, with(realProverbs, 8, ""), "source:9: empty author"},
      {"a translation wider than its screen field", &proverbs, with(realProverbs, 1, std::string(69, 'a') + "ü!"),
       "source:2: first translation has 71 characters, more than the 70 of its column"},
      {"a curse word wider than its column", &curseWords, with(realCurses, 2, "Galgenstrick und Schürzen"),
       "source:3: second translation has 25 characters, more than the 24 of its column"},
      {"a field with a trailing blank", &curseWords, with(realCurses, 0, realCurses[0] + " "),
       "source:1: Latin word starts or ends with a blank"},
      {"a proverb that stands twice", &proverbs, with(realProverbs, provLast, realProverbs[0]),
       "source:" + line(provLast) + ": proverb \"" + realProverbs[0] + "\" stands twice (first at line 1)"},
      {"an empty file", &curseWords, {}, "source: no curse word at all"},
  };
  // Every fault must give exit code 1, its own message and no file. The message is searched for as
  // a part of the output, so other text around it does no harm.
  for (const FaultCase& fault : cases) {
    SCOPED_TRACE(fault.name);
    const BuildResult result = build(*fault.lexicon, joinedLines(fault.source));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.messages.find(fault.message), std::string::npos) << result.messages;
    EXPECT_FALSE(result.delivered) << "a faulty source must not deliver a file";
  }
}

}  // namespace
