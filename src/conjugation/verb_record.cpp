#include "conjugation/verb_record.h"

#include "conjugation/verb_choice.h"
#include "platform/files.h"
#include "ui/kit.h"
#include "ui/program_state.h"
#include "ui/search_key.h"

namespace conjugation {

VerbRecord verbRecord;
const ui::ProgramStateReset resetVerbRecord{[] { verbRecord = VerbRecord{}; }};

void loadVerbRecord() {
  ui::flushKeyboard();
  const std::string_view tense = tenseName(tenseChoice);
  const std::string_view mode = modeName(modeChoice);
  const std::string_view voice = voiceName(voiceChoice);
  platform::TextFile file;
  file.openRead(verbFileName);
  VerbRecord& r = verbRecord;
  // One record is read before the end is tested, so an empty file leaves
  // ten empty lines and a missing key leaves the last record.
  do {
    r.verb = file.readLine();
    r.tense = file.readLine();
    r.mode = file.readLine();
    r.voice = file.readLine();
    for (std::string& form : r.forms) form = file.readLine();
    if (r.verb == ui::searchKey && r.tense == tense && r.mode == mode && r.voice == voice) break;
  } while (!file.eof());
  file.close();
  ui::flushKeyboard();
}

}  // namespace conjugation
