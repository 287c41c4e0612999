#include "declension/noun_record.h"

#include "formats/noun_keys.h"
#include "platform/files.h"
#include "ui/kit.h"
#include "ui/program_state.h"
#include "ui/search_key.h"

namespace declension {

NounRecord nounRecord;
const ui::ProgramStateReset resetNounRecord{[] { nounRecord = NounRecord{}; }};

namespace {

void removeLastCharacter(std::string& text) {
  if (!text.empty()) text.pop_back();
}

}  // namespace

void loadNounRecord() {
  ui::flushKeyboard();
  platform::TextFile file;
  file.openRead(nounFileName);
  std::string& key = nounRecord.lines[0];
  // A blank is no key of any record, so the search always reads at least one
  // record unless the file is empty.
  key.assign(1, ' ');
  while (!file.eof() && key != ui::searchKey) {
    for (std::string& line : nounRecord.lines) line = file.readLine();
  }
  file.close();
  if (formats::isGenderMarkedKey(ui::searchKey)) removeLastCharacter(key);
  ui::flushKeyboard();
}

void removeInterrogativeMarker() {
  std::string& key = nounRecord.lines[0];
  if (formats::isInterrogativePronounKey(key)) removeLastCharacter(key);
}

}  // namespace declension
