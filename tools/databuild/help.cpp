#include <algorithm>
#include <map>

#include "databuild/databuild.h"

namespace databuild {

const std::vector<std::string>& helpTopics() {
  static const std::vector<std::string> topics = {
      "haupt.hlp",    "konfig.hlp",   "colors.hlp",   "anleitung.hlp", "deklwahl.hlp", "deklnom.hlp",
      "deklnom2.hlp", "dekladj.hlp",  "dekladj2.hlp", "pronom.hlp",    "pronom2.hlp",  "pronom3.hlp",
      "pronom4.hlp",  "konju1.hlp",   "konju2.hlp",   "konju7.hlp",    "konju3.hlp",   "konju4.hlp",
      "konju5.hlp",   "konju6.hlp",   "formlern.hlp", "lerndekl.hlp",  "lernverb.hlp", "vokabel.hlp",
      "vokabel2.hlp", "statwahl.hlp", "extras.hlp",   "sysinfo.hlp",   "sysinfo2.hlp",
  };
  return topics;
}

namespace {

// Characters, not bytes: the screen has 80 columns.
std::size_t displayLength(const std::string& utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool isTopic(const std::string& line) {
  const auto& topics = helpTopics();
  return std::find(topics.begin(), topics.end(), line) != topics.end();
}

}  // namespace

// The help file: sections "topic", text lines, "ENDE"; one for every topic.
std::vector<OutputLine> buildHelp(const Source& source, Problems& problems) {
  std::vector<OutputLine> lines;
  std::map<std::string, int> seen;
  bool inSection = false;
  for (const SourceLine& line : source.lines) {
    lines.push_back({line.number, line.text});
    if (!inSection) {
      if (!isTopic(line.text)) {
        problems.error(source, line.number, "expected a topic key, found \"" + line.text + "\"");
        continue;
      }
      if (!seen.emplace(line.text, line.number).second) {
        problems.error(source, line.number, "topic \"" + line.text + "\" stands twice");
      }
      inSection = true;
    } else if (line.text == "ENDE") {
      inSection = false;
    } else if (isTopic(line.text)) {
      problems.error(source, line.number, "topic \"" + line.text + "\" inside a section (missing ENDE?)");
    } else if (displayLength(line.text) > 80) {
      problems.error(source, line.number, "line longer than 80 characters");
    }
  }
  if (inSection) problems.error(source, "last section has no ENDE");
  for (const std::string& topic : helpTopics()) {
    if (!seen.count(topic)) problems.error(source, "no section for topic \"" + topic + "\"");
  }
  return lines;
}

}  // namespace databuild
