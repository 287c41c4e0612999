/*
 * Checks the help text against a fixed list of topic keys and hands its lines on unchanged. One
 * pass over the source switches between waiting for a topic key and reading text up to ENDE,
 * noting the keys that open a section. A pass over the topic list then reports those without one.
 * A fault does not end the pass, so one run can report several.
 */
#include <algorithm>
#include <map>

#include "databuild/databuild.h"
#include "formats/help_topics.h"

namespace databuild {

const std::vector<std::string>& helpTopics() {
  static const std::vector<std::string> topics(formats::helpTopics.begin(), formats::helpTopics.end());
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
        // Still outside a section, so after a misspelt key its text lines and its ENDE are
        // reported as well.
        continue;
      }
      if (!seen.emplace(line.text, line.number).second) {
        problems.error(source, line.number, "topic \"" + line.text + "\" stands twice");
      }
      inSection = true;
    } else if (line.text == "ENDE") {
      inSection = false;
    } else if (isTopic(line.text)) {
      // The key is not entered in seen, so if it opens no section elsewhere it is also reported
      // below as missing.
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
