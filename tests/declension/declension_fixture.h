// Screen tests of the declension trainer: the trainer fixture with helpers
// for nomen.lat and the declension help topics.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "internal/machine.h"
#include "support/trainer_fixture.h"

namespace declension_testing {

using namespace testing_support::roles;

// The ten forms of one record, UTF-8; the key is forms[0].
using Forms = std::array<std::string, 10>;

// A record whose forms are key-0 ... key-9 (key-0 replaced by the key).
Forms numberedForms(std::string_view key);

// nomen.lat of these records: code page 437, CR LF, eleven lines a record.
std::string nounFile(const std::vector<Forms>& records);

class DeclensionTest : public testing_support::TrainerTest {
 protected:
  bool keptMark(std::size_t shot) const { return keptText(shot, 1, 25, 5) == "MARKE"; }

  // Help sections for every topic a screen of the declension trainer shows.
  void writeTopicHelp();

  // Answers of one form each: lines typed in turn.
  void answer(const std::vector<std::string>& answers);
};

}  // namespace declension_testing
