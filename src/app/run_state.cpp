/*
 * Gives the globals that the subsystems keep between screens their start values, so that another
 * run in the same process begins like the first.
 */
#include "app/run_state.h"

#include "config/config.h"
#include "conjugation/verb_choice.h"
#include "conjugation/verb_record.h"
#include "declension/noun_record.h"
#include "formtables/form_tables.h"
#include "stats/charts.h"
#include "stats/practice_stats.h"
#include "ui/kit.h"
#include "ui/search_key.h"
#include "vocabulary/dictionary.h"

namespace app {

void resetRunState() {
  // Assigning a newly built object resets the whole configuration, so a field added to Config
  // later needs no line here.
  config::settings = config::Config{};
  ui::searchKey.clear();
  ui::forgetRememberedCursor();
  conjugation::tenseChoice = '1';
  conjugation::modeChoice = '1';
  conjugation::voiceChoice = '1';
  conjugation::verbRecord = conjugation::VerbRecord{};
  declension::nounRecord = declension::NounRecord{};
  stats::resetPracticeStats();
  stats::chartTitle.clear();
  stats::chartLegend.clear();
  formtables::tableHeading.clear();
  vocabulary::currentDictionary = std::string(vocabulary::standardDictionary);
}

}  // namespace app
