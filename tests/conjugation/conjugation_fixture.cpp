/*
 * Builds verb file contents and queues the key sequences that the conjugation tests share.
 */
#include "conjugation/conjugation_fixture.h"

#include "platform/cp437.h"

namespace conjugation_testing {

using testing_support::cp;

// A record is ten lines long only if forms has exactly six elements; another number would shift
// the records after it.
std::string verbFile(const std::vector<Record>& records) {
  std::string text;
  for (const Record& r : records) {
    for (const std::string* line : {&r.verb, &r.tense, &r.mode, &r.voice}) text += cp(*line) + "\r\n";
    for (const std::string& form : r.forms) text += cp(form) + "\r\n";
  }
  return text;
}

void ConjugationTest::writeTopicHelp() {
  TrainerTest::writeTopicHelp(
      {"konju1.hlp", "konju2.hlp", "konju3.hlp", "konju4.hlp", "konju5.hlp", "konju6.hlp", "konju7.hlp"});
}

void ConjugationTest::chooseAndConfirm(char tense, char mode, char voice) {
  key(std::string(1, tense));
  key(std::string(1, mode));
  key(std::string(1, voice));
  key("J");
}

}  // namespace conjugation_testing
