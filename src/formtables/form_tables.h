// The declension and conjugation tables of lernen.lat on the graphics
// screen: the heading chosen in the lists, the record of its key, and the
// texts of each table.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/rolling_screen.h"

namespace formtables {

// The heading of the last table chosen (17 characters, code page 437), held
// for the whole run.
extern std::string tableHeading;

// The record key of a heading ("kons. Deklination" -> "k-Deklination"); the
// heading itself trimmed of blanks for one the lists do not set.
std::string recordKeyForHeading(std::string_view heading);

// One 26-line record of lernen.lat: the key and the cells.
inline constexpr int learningRecordLines = 26;
struct LearningRecord {
  std::array<std::string, learningRecordLines> lines;  // lines[0] is the key
  bool found = false;
};

// Reads lernen.lat from its start until a record's first line is the key.
// When no record has it, nothing is found and every line is empty, so the
// table shows its labels without cells rather than another record's.
LearningRecord loadLearningRecord(std::string_view key);

// The texts of the tables in the order they are drawn: the heading, column
// headings and row labels; the cells of a record; the closing remark.
std::vector<ui::GraphicsText> declensionLabels(std::string_view heading);
std::vector<ui::GraphicsText> declensionCells(const LearningRecord& record);
std::vector<ui::GraphicsText> conjugationLabels(std::string_view heading);
std::vector<ui::GraphicsText> conjugationCells(const LearningRecord& record);
ui::GraphicsText declensionRemark();
ui::GraphicsText conjugationRemark();
// Written in place of the cells when lernen.lat lacks the record.
ui::GraphicsText missingRecordMessage();

// The table screens: the heading's record drawn while the display is dark,
// shown until a key, back to text mode.
void showDeclensionTable();
void showConjugationTable();

}  // namespace formtables
