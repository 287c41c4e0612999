/*
 * Sorts the entries of a dictionary source by lesson and writes one file per lesson. buildLessons
 * cuts the source into blocks of a fixed number of lines, takes the lesson number from one line of
 * each block and gathers the blocks under it. writeLessons writes the groups and then deletes the
 * lesson files whose number is not among them, so it must be given the complete list.
 */
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "databuild/databuild.h"
#include "databuild/delivery.h"
#include "formats/dictionary_layout.h"

namespace databuild {

namespace {

// Lesson numbers that name a file of two digits: lekt01.vok to lekt99.vok.
bool lessonNumber(const std::string& text, int& number) {
  // Each lesson has one spelling: "7" passes, "07", "0" and "100" do not. Two digits at most also
  // keep std::stoi within range.
  if (text.empty() || text.size() > 2 || text[0] == '0') return false;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  }
  number = std::stoi(text);
  return number >= 1;
}

}  // namespace

std::string lessonFileName(int lesson) {
  char name[16];
  std::snprintf(name, sizeof name, "lekt%02d.vok", lesson);
  return name;
}

std::vector<Lesson> buildLessons(const Source& source, Problems& problems) {
  constexpr std::size_t entryLines = formats::linesPerEntry;
  const std::size_t lines = source.lines.size();
  if (lines % entryLines != 0) {
    problems.error(source, source.lines.empty() ? 0 : source.lines.back().number,
                   "the last entry has " + std::to_string(lines % entryLines) + " of its " +
                       std::to_string(entryLines) + " lines");
  }
  // The map puts the lessons in rising order; entries of one lesson may stand apart in the source
  // and keep their order.
  std::map<int, Lesson> byNumber;
  // The bound leaves out an incomplete last entry, which was reported above, so no read goes past
  // the last line.
  for (std::size_t start = 0; start + entryLines <= lines; start += entryLines) {
    const SourceLine& lessonLine = source.lines[formats::lineOfEntry(start, formats::DictionaryLine::lesson)];
    int number = 0;
    if (!lessonNumber(lessonLine.text, number)) {
      problems.error(source, lessonLine.number, "lesson \"" + lessonLine.text + "\" is not a number from 1 to 99");
      continue;
    }
    Lesson& lesson = byNumber[number];
    lesson.number = number;
    for (std::size_t i = 0; i < entryLines; ++i) {
      lesson.lines.push_back({source.lines[start + i].number, source.lines[start + i].text});
    }
  }
  std::vector<Lesson> lessons;
  lessons.reserve(byNumber.size());
  for (auto& [number, lesson] : byNumber) lessons.push_back(std::move(lesson));
  return lessons;
}

bool writeLessons(const Source& source, const std::vector<Lesson>& lessons, const std::string& folder,
                  Problems& problems) {
  for (const Lesson& lesson : lessons) {
    if (!writeDelivered(source, lesson.lines, folder + "/" + lessonFileName(lesson.number), false, problems)) {
      return false;
    }
  }
  // A lesson that is gone leaves no file behind to be delivered.
  static const std::regex lessonFile("lekt[0-9][0-9]\\.vok");
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = file.path().filename().string();
    if (!std::regex_match(name, lessonFile)) continue;
    // In "lekt07.vok" the two characters from position 4 are "07", giving 7; the pattern has made
    // sure that they are digits.
    const int number = std::stoi(name.substr(4, 2));
    bool current = false;
    for (const Lesson& lesson : lessons) current = current || lesson.number == number;
    if (!current) std::filesystem::remove(file.path(), error);
  }
  return !error;
}

}  // namespace databuild
