#include "extras/lexicons.h"
#include "formats/scramble_key.h"
#include "ui/kit.h"

namespace extras {

ProverbRecord readProverbRecord(platform::TextFile& file) {
  ProverbRecord record;
  for (std::string* field :
       {&record.latin, &record.firstTranslation, &record.secondTranslation, &record.author, &record.source}) {
    *field = ui::readScrambledLine(file, formats::scrambleKey);
  }
  return record;
}

CurseWordRecord readCurseWordRecord(platform::TextFile& file) {
  CurseWordRecord record;
  for (std::string* field : {&record.latin, &record.firstTranslation, &record.secondTranslation}) {
    *field = ui::readScrambledLine(file, formats::scrambleKey);
  }
  return record;
}

bool occursIn(std::string_view upperSearch, std::string_view field) {
  if (upperSearch.empty() || field.size() < upperSearch.size()) return false;
  return ui::upperGerman(field).find(upperSearch) != std::string::npos;
}

bool proverbMatches(const ProverbRecord& record, ProverbSearch kind, std::string_view upperSearch) {
  switch (kind) {
    case ProverbSearch::latin: return occursIn(upperSearch, record.latin);
    case ProverbSearch::german:
      return occursIn(upperSearch, record.firstTranslation) || occursIn(upperSearch, record.secondTranslation);
    case ProverbSearch::author: return occursIn(upperSearch, record.author);
    case ProverbSearch::source: return occursIn(upperSearch, record.source);
  }
  return false;
}

bool curseWordMatches(const CurseWordRecord& record, CurseWordSearch kind, std::string_view upperSearch) {
  if (kind == CurseWordSearch::latin) return occursIn(upperSearch, record.latin);
  return occursIn(upperSearch, record.firstTranslation) || occursIn(upperSearch, record.secondTranslation);
}

}  // namespace extras
