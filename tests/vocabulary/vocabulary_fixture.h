// Screen tests of the vocabulary trainer: small dictionaries of their own in
// the working folder, written from UTF-8 lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/trainer_fixture.h"

namespace vocabulary_testing {

// The five lines of one entry.
struct Entry {
  std::string latin, translation1, translation2, remark, lesson;
};

class VocabularyTest : public testing_support::TrainerTest {
 protected:
  void SetUp() override;

  // name.vok (CR LF, code page 437) holding the entries, then any extra
  // lines.
  void writeDictionary(std::string_view name, const std::vector<Entry>& entries,
                       const std::vector<std::string>& extraLines = {});
  // The typed name of an own dictionary in the choice sub-menu: keys 1, 2.
  void chooseOwn(std::string_view name);
  // Whether "MARKE" (markScreen) still stands at column 1 of row 25.
  bool keptMark(std::size_t shot) const { return keptText(shot, 1, 25, 5) == "MARKE"; }
  // Files of the working folder, sorted.
  std::vector<std::string> folderFiles() const;
};

void runVocabularyMenu();

}  // namespace vocabulary_testing
