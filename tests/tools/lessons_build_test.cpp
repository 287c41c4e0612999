// The lesson dictionaries of latein-databuild: one lektNN.vok for each
// lesson of verba.vok, holding exactly that lesson's entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/databuild_run.h"

namespace {

namespace fs = std::filesystem;
using testing_support::joinedLines;
using testing_support::readFile;
using testing_support::sourceLines;
using testing_support::writeFile;

// A delivered dictionary's lines back in UTF-8; "<no CR LF>" marks a line
// without its line end.
std::vector<std::string> deliveredLines(const std::string& bytes) {
  // Only CR LF ends a line here, so a lone LF stays inside its line and makes a comparison fail.
  // The text after the last CR LF is dropped in favour of the marker.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back("<no CR LF>");
      break;
    }
    lines.push_back(platform::cp437::toUtf8(bytes.substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

// Matches the prefix alone, so a name such as lektion.vok is listed beside lekt02.vok.
std::vector<std::string> lessonFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator(folder)) {
    const std::string name = file.path().filename().string();
    if (name.rfind("lekt", 0) == 0) names.push_back(name);
  }
  // The order of a directory iterator is unspecified, and the tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

class LessonsBuildTest : public testing_support::DataBuildTest {
 protected:
  // An existing out folder keeps its contents, so a test can put files there before the run and
  // see what becomes of them.
  Run build(const std::string& source) {
    fs::create_directories(folder_ / "out");
    return runBuilder("lessons", "verba.vok", source, "out");
  }
  fs::path out() const { return folder_ / "out"; }
};

TEST_F(LessonsBuildTest, EachLessonOfTheRealDictionaryIsOneFileWithExactlyItsEntries) {
  const std::vector<std::string> source = sourceLines(readFile(fs::path(LINGUATRIX_SOURCE_DIR) / "data" / "verba.vok"));
  std::map<int, std::vector<std::string>> lessons;
  // Walks whole entries of five lines; the bound leaves out an incomplete rest instead of reading
  // past the end.
  for (std::size_t start = 0; start + 5 <= source.size(); start += 5) {
    // The fifth line of an entry is its lesson. Entries of one lesson are appended in source
    // order, even when other lessons stand between them.
    auto& lines = lessons[std::stoi(source[start + 4])];
    lines.insert(lines.end(), source.begin() + static_cast<long>(start), source.begin() + static_cast<long>(start + 5));
  }
  const Run run = build(joinedLines(source));
  ASSERT_EQ(run.exitCode, 0) << run.messages;
  // Without a lower bound, a source read as nearly empty would pass the loop below with hardly a
  // comparison.
  ASSERT_GE(lessons.size(), 50u);
  std::vector<std::string> expectedNames;
  // The map runs by ascending number, and two digits make the sorted file names follow the same
  // order: lesson 7 gives lekt07.vok, which comes before lekt10.vok.
  for (const auto& [number, lines] : lessons) {
    char name[16];
    std::snprintf(name, sizeof name, "lekt%02d.vok", number);
    expectedNames.push_back(name);
    SCOPED_TRACE(name);
    EXPECT_EQ(deliveredLines(readFile(out() / name)), lines);
  }
  EXPECT_EQ(lessonFiles(out()), expectedNames);
}

TEST_F(LessonsBuildTest, TheLessonFilesAreTheDeliveredOnesOfTheBuild) {
  // What the build delivered beside verba.vok is what the builder makes of it.
  const fs::path data = LINGUATRIX_DATA_DIR;
  const std::vector<std::string> delivered = lessonFiles(data);
  ASSERT_FALSE(delivered.empty());
  // The delivered verba.vok goes back to UTF-8 lines first, because the builder takes its source
  // in that form; the results are then compared byte for byte.
  const Run run = build(joinedLines(deliveredLines(readFile(data / "verba.vok"))));
  ASSERT_EQ(run.exitCode, 0) << run.messages;
  EXPECT_EQ(lessonFiles(out()), delivered);
  for (const std::string& name : delivered) {
    SCOPED_TRACE(name);
    EXPECT_EQ(readFile(out() / name), readFile(data / name));
  }
}

TEST_F(LessonsBuildTest, LessonsApartInTheFileGoTogetherAndAGoneLessonLeavesNoFile) {
  fs::create_directories(out());
  // The source below has no lesson 9, so this file must go. The next one shares the prefix but has
  // no lesson number in its name, so it must stay.
  writeFile(out() / "lekt09.vok", "alt\r\n");
  writeFile(out() / "lektion.vok", "eigenes Wörterbuch\r\n");
  const Run run = build(joinedLines({"amare", "lieben", "-", "amo, amavi, amatum", "2", "servus", "Sklave", "Diener",
                                     "servi, m.", "10", "ubi", "wo", "-", "Adv.", "2"}));
  ASSERT_EQ(run.exitCode, 0) << run.messages;
  EXPECT_EQ(lessonFiles(out()), (std::vector<std::string>{"lekt02.vok", "lekt10.vok", "lektion.vok"}));
  // Both entries of lesson 2 stand in one file in source order, although the entry of lesson 10
  // separates them.
  EXPECT_EQ(
      deliveredLines(readFile(out() / "lekt02.vok")),
      (std::vector<std::string>{"amare", "lieben", "-", "amo, amavi, amatum", "2", "ubi", "wo", "-", "Adv.", "2"}));
  EXPECT_EQ(readFile(out() / "lekt10.vok"), "servus\r\nSklave\r\nDiener\r\nservi, m.\r\n10\r\n");
}

TEST_F(LessonsBuildTest, ALessonThatNamesNoFileOrAnIncompleteEntryStopsTheBuild) {
  // Four of the five lines of an entry: complete once a lesson is added, and by itself the case
  // that is cut short.
  const std::vector<std::string> entry = {"ubi", "wo", "-", "Adv."};
  struct Case {
    const char* name;
    std::vector<std::string> source;
    std::string message;
  };
  auto with = [&](const std::string& lesson) {
    std::vector<std::string> lines = entry;
    lines.push_back(lesson);
    return lines;
  };
  const std::vector<Case> cases = {
      {"no number", with("zwei"), "verba.vok:5: lesson \"zwei\" is not a number from 1 to 99"},
      {"zero", with("0"), "lesson \"0\" is not a number"},
      {"a leading zero", with("07"), "lesson \"07\" is not a number"},
      {"three digits", with("100"), "lesson \"100\" is not a number"},
      {"an entry cut short", entry, "the last entry has 4 of its 5 lines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without the folder, so no file of an earlier case can be counted. The build
    // creates it again, which the listing below needs, since iterating a missing folder throws.
    fs::remove_all(out());
    const Run run = build(joinedLines(c.source));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.messages.find(c.message), std::string::npos) << run.messages;
    EXPECT_TRUE(lessonFiles(out()).empty());
  }
}

}  // namespace
