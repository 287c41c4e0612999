/*
 * Reads scrambled lexicon records and tests them against a search text in upper case. A record
 * that lies complete in the file buffer is unscrambled in two steps: first the fields the search
 * looks at, then, after a match, the rest. Otherwise it is read line by line. The caller passes
 * the same record object again and again and may use all of its fields only after a result of
 * true.
 */
#include <array>

#include "extras/lexicons.h"
#include "formats/scramble_key.h"
#include "ui/kit.h"

namespace extras {

namespace {

using ProverbField = std::string ProverbRecord::*;

// The fields in the order of the file.
constexpr std::array<ProverbField, 5> proverbFields = {&ProverbRecord::latin, &ProverbRecord::firstTranslation,
                                                       &ProverbRecord::secondTranslation, &ProverbRecord::author,
                                                       &ProverbRecord::source};

// Must name the same fields that proverbMatches tests. A field tested there but missing here would
// still hold the text of an earlier record during the test.
bool searchedIn(ProverbSearch kind, ProverbField field) {
  switch (kind) {
    case ProverbSearch::latin: return field == &ProverbRecord::latin;
    case ProverbSearch::german:
      return field == &ProverbRecord::firstTranslation || field == &ProverbRecord::secondTranslation;
    case ProverbSearch::author: return field == &ProverbRecord::author;
    case ProverbSearch::source: return field == &ProverbRecord::source;
  }
  return false;
}

}  // namespace

// Overwrites the fields of an existing record, so a loop can reuse one object; the overload below
// returns a new one.
void readProverbRecord(platform::TextFile& file, ProverbRecord& record) {
  for (ProverbField field : proverbFields) ui::readScrambledLine(file, formats::scrambleKey, record.*field);
}

ProverbRecord readProverbRecord(platform::TextFile& file) {
  ProverbRecord record;
  readProverbRecord(file, record);
  return record;
}

void readCurseWordRecord(platform::TextFile& file, CurseWordRecord& record) {
  for (std::string* field : {&record.latin, &record.firstTranslation, &record.secondTranslation}) {
    ui::readScrambledLine(file, formats::scrambleKey, *field);
  }
}

CurseWordRecord readCurseWordRecord(platform::TextFile& file) {
  CurseWordRecord record;
  readCurseWordRecord(file, record);
  return record;
}

// An empty text occurs in every string, so it is excluded here and matches nothing. Only the field
// is still to be converted; upperSearch must be in upper case already.
bool occursIn(std::string_view upperSearch, std::string_view field) {
  return !upperSearch.empty() && ui::containsUpperGerman(field, upperSearch);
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

// Moves the file on by one record whether it matches or not. After false from the buffered path,
// the fields outside the search keep their earlier contents.
bool nextProverbMatches(platform::TextFile& file, ProverbSearch kind, std::string_view upperSearch,
                        ProverbRecord& record) {
  std::array<std::string_view, proverbFields.size()> lines;
  if (!file.takeBufferedLines(lines)) {
    // A record across the end of the buffer (or of the file): line by line.
    readProverbRecord(file, record);
    return proverbMatches(record, kind, upperSearch);
  }
  for (std::size_t i = 0; i < proverbFields.size(); ++i) {
    if (!searchedIn(kind, proverbFields[i])) continue;
    // Copies the line first, so the unscrambling changes the record and not the buffer that the
    // view points to.
    record.*proverbFields[i] = lines[i];
    ui::unscramble(record.*proverbFields[i], formats::scrambleKey);
  }
  if (!proverbMatches(record, kind, upperSearch)) return false;
  // Completes the matching record with the fields skipped above: for an author search these are
  // the Latin text, both translations and the source.
  for (std::size_t i = 0; i < proverbFields.size(); ++i) {
    if (searchedIn(kind, proverbFields[i])) continue;
    record.*proverbFields[i] = lines[i];
    ui::unscramble(record.*proverbFields[i], formats::scrambleKey);
  }
  return true;
}

bool curseWordMatches(const CurseWordRecord& record, CurseWordSearch kind, std::string_view upperSearch) {
  if (kind == CurseWordSearch::latin) return occursIn(upperSearch, record.latin);
  return occursIn(upperSearch, record.firstTranslation) || occursIn(upperSearch, record.secondTranslation);
}

// Works like nextProverbMatches for records of three lines.
bool nextCurseWordMatches(platform::TextFile& file, CurseWordSearch kind, std::string_view upperSearch,
                          CurseWordRecord& record) {
  std::array<std::string_view, 3> lines;
  if (!file.takeBufferedLines(lines)) {
    readCurseWordRecord(file, record);
    return curseWordMatches(record, kind, upperSearch);
  }
  std::string* const fields[] = {&record.latin, &record.firstTranslation, &record.secondTranslation};
  const auto take = [&](std::size_t i) {
    *fields[i] = lines[i];
    ui::unscramble(*fields[i], formats::scrambleKey);
  };
  // The Latin search looks at the first line, the German one at the other two.
  const bool latin = kind == CurseWordSearch::latin;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // For the Latin search latin is true and only i = 0 passes; for the German one it is false, so
    // 1 and 2 pass. The loop after the match uses the opposite test, and together they take each
    // line exactly once.
    if ((i == 0) == latin) take(i);
  }
  if (!curseWordMatches(record, kind, upperSearch)) return false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if ((i == 0) != latin) take(i);
  }
  return true;
}

}  // namespace extras
