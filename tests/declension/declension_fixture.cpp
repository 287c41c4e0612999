/*
 * Builds records of ten forms and queues typed answers for the declension tests; the forms stay
 * UTF-8 until nounFile turns them into code page 437 bytes.
 */
#include "declension/declension_fixture.h"

#include "platform/cp437.h"

namespace declension_testing {

using testing_support::cp;

Forms numberedForms(std::string_view key) {
  Forms forms;
  for (std::size_t i = 0; i < forms.size(); ++i) forms[i] = std::string(key) + "-" + std::to_string(i);
  // Replaces the key-0 the loop has just made, so "lang" gives lang, lang-1 and so on up to
  // lang-9.
  forms[0] = key;
  return forms;
}

std::string nounFile(const std::vector<Forms>& records) {
  std::string text;
  for (const Forms& forms : records) {
    for (const std::string& form : forms) text += cp(form) + "\r\n";
    text += "\r\n";
  }
  return text;
}

void DeclensionTest::writeTopicHelp() {
  TrainerTest::writeTopicHelp({"deklwahl.hlp", "deklnom.hlp", "deklnom2.hlp", "dekladj.hlp", "dekladj2.hlp",
                               "pronom.hlp", "pronom2.hlp", "pronom3.hlp", "pronom4.hlp", "haupt.hlp"});
}

void DeclensionTest::answer(const std::vector<std::string>& answers) {
  for (const std::string& a : answers) line(a);
}

}  // namespace declension_testing
