/*
 * Prepares the working folder and the queued input for the vocabulary screen tests. SetUp points
 * the global current dictionary back to a known name, since a test may have changed it. Tests then
 * write dictionary files and queue keystrokes; these take effect only once a menu or program run
 * consumes them.
 */
#include "vocabulary/vocabulary_fixture.h"

#include <algorithm>
#include <filesystem>

#include "vocabulary/dictionary.h"
#include "vocabulary/vocabulary_menu.h"

namespace vocabulary_testing {

using testing_support::cp;

void VocabularyTest::SetUp() {
  TrainerTest::SetUp();
  vocabulary::currentDictionary = "verba";
  writeTopicHelp({"vokabel.hlp", "vokabel2.hlp", "konju1.hlp", "haupt.hlp"});
}

void VocabularyTest::writeDictionary(std::string_view name, const std::vector<Entry>& entries,
                                     const std::vector<std::string>& extraLines) {
  std::string bytes;
  for (const Entry& e : entries) {
    // An empty field still becomes a line of its own, so an entry keeps its five lines and later
    // entries stay aligned.
    for (const std::string* field : {&e.latin, &e.translation1, &e.translation2, &e.remark, &e.lesson}) {
      bytes += cp(*field) + "\r\n";
    }
  }
  for (const std::string& line : extraLines) bytes += cp(line) + "\r\n";
  writeFile(std::string(name) + ".vok", bytes);
}

void VocabularyTest::chooseOwn(std::string_view name) {
  keys({"1", "2"});
  line(name);
}

std::vector<std::string> VocabularyTest::folderFiles() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(workDir())) {
    names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

void runVocabularyMenu() { vocabulary::vocabularyMenu(); }

}  // namespace vocabulary_testing
