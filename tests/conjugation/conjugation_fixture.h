// Screen tests of the conjugation trainer: the trainer fixture with helpers
// for verben.lat and the conjugation help topics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "internal/machine.h"
#include "support/trainer_fixture.h"

namespace conjugation_testing {

using namespace testing_support::roles;

// One record of verben.lat as its ten lines.
struct Record {
  std::string verb, tense, mode, voice;
  std::vector<std::string> forms;  // six
};
// A verben.lat of the given records, code page 437 with CR LF.
std::string verbFile(const std::vector<Record>& records);

class ConjugationTest : public testing_support::TrainerTest {
 protected:
  // Help sections for every topic a screen of the conjugation trainer shows.
  void writeTopicHelp();

  // Keys for tense, mode and voice, then J on the summary.
  void chooseAndConfirm(char tense, char mode, char voice);
};

}  // namespace conjugation_testing
