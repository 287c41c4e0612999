#include "conjugation/conjugation_fixture.h"

#include <sstream>

#include "config/config.h"
#include "platform/cp437.h"

namespace conjugation_testing {

using testing_support::cp;

std::string verbFile(const std::vector<Record>& records) {
  std::string text;
  for (const Record& r : records) {
    for (const std::string* line : {&r.verb, &r.tense, &r.mode, &r.voice}) text += cp(*line) + "\r\n";
    for (const std::string& form : r.forms) text += cp(form) + "\r\n";
  }
  return text;
}

void ConjugationTest::SetUp() {
  ProgramTest::SetUp();
  auto& c = config::settings;
  c.entry(config::yellowRoleEntry) = yellowRole;
  c.entry(config::greenRoleEntry) = greenRole;
  c.entry(config::redRoleEntry) = redRole;
  c.entry(config::whiteRoleEntry) = whiteRole;
  c.entry(config::blueRoleEntry) = blueRole;
  c.entry(config::backgroundRoleEntry) = backgroundRole;
  c.entry(config::titleBackgroundRoleEntry) = titleBackgroundRole;
}

std::size_t ConjugationTest::keepScreen() {
  const std::size_t index = kept_.size();
  kept_.emplace_back();
  script().addAction([this, index] { kept_[index] = platform::machine().cells; });
  return index;
}

std::string ConjugationTest::keptText(std::size_t shot, int column, int row, int length) const {
  std::string bytes;
  for (int c = column; c < column + length && c <= platform::screenColumns; ++c) {
    bytes += static_cast<char>(kept_.at(shot)[static_cast<std::size_t>((row - 1) * 80 + c - 1)].ch);
  }
  return platform::cp437::toUtf8(bytes, platform::cp437::ControlMode::asGlyph);
}

std::string ConjugationTest::keptRow(std::size_t shot, int row) const {
  std::string text = keptText(shot, 1, row, 80);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::uint8_t ConjugationTest::keptAttr(std::size_t shot, int column, int row) const {
  return kept_.at(shot)[static_cast<std::size_t>((row - 1) * 80 + column - 1)].attr;
}

std::vector<std::string> ConjugationTest::fileLines(std::string_view name) const {
  std::vector<std::string> lines;
  std::istringstream in(readFile(name));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(platform::cp437::toUtf8(line));
  }
  return lines;
}

std::string ConjugationTest::trimmedRow(int row) const {
  std::string text = rowText(row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

void ConjugationTest::writeTopicHelp() {
  std::string text;
  for (const char* topic :
       {"konju1.hlp", "konju2.hlp", "konju3.hlp", "konju4.hlp", "konju5.hlp", "konju6.hlp", "konju7.hlp"}) {
    for (const std::string& line : {std::string(topic), "Hilfe zu " + std::string(topic), std::string("ENDE")}) {
      text += testing_support::scrambled(line) + "\r\n";
    }
  }
  writeFile("latein.hlp", text);
}

std::string ConjugationTest::helpTopicShown(std::size_t shot) const {
  const std::string row = keptRow(shot, 3);
  const std::string prefix = "Hilfe zu ";
  return row.rfind(prefix, 0) == 0 ? row.substr(prefix.size()) : std::string();
}

void ConjugationTest::chooseAndConfirm(char tense, char mode, char voice) {
  key(std::string(1, tense));
  key(std::string(1, mode));
  key(std::string(1, voice));
  key("J");
}

}  // namespace conjugation_testing
