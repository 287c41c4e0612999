#include "declension/declension_fixture.h"

#include <sstream>

#include "config/config.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace declension_testing {

using testing_support::cp;

namespace {

// Every help topic that a screen of the declension trainer can show.
constexpr std::string_view helpTopics[] = {"deklwahl.hlp", "deklnom.hlp", "deklnom2.hlp", "dekladj.hlp", "dekladj2.hlp",
                                           "pronom.hlp",   "pronom2.hlp", "pronom3.hlp",  "pronom4.hlp", "haupt.hlp"};

}  // namespace

Forms numberedForms(std::string_view key) {
  Forms forms;
  for (std::size_t i = 0; i < forms.size(); ++i) forms[i] = std::string(key) + "-" + std::to_string(i);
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

void DeclensionTest::SetUp() {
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

std::size_t DeclensionTest::keepScreen() {
  const std::size_t index = kept_.size();
  kept_.emplace_back();
  script().addAction([this, index] { kept_[index] = platform::machine().cells; });
  return index;
}

std::string DeclensionTest::keptText(std::size_t shot, int column, int row, int length) const {
  std::string bytes;
  for (int c = column; c < column + length && c <= platform::screenColumns; ++c) {
    bytes += static_cast<char>(kept_.at(shot)[static_cast<std::size_t>((row - 1) * 80 + c - 1)].ch);
  }
  return platform::cp437::toUtf8(bytes, platform::cp437::ControlMode::asGlyph);
}

std::string DeclensionTest::keptRow(std::size_t shot, int row) const {
  std::string text = keptText(shot, 1, row, 80);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::uint8_t DeclensionTest::keptAttr(std::size_t shot, int column, int row) const {
  return kept_.at(shot)[static_cast<std::size_t>((row - 1) * 80 + column - 1)].attr;
}

void DeclensionTest::markScreen() {
  script().addAction([] {
    platform::gotoXY(1, 25);
    platform::write("MARKE");
  });
}

std::string DeclensionTest::trimmedRow(int row) const {
  std::string text = rowText(row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::vector<std::string> DeclensionTest::fileLines(std::string_view name) const {
  std::vector<std::string> lines;
  const std::string content = readFile(name);
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find("\r\n", start);
    if (end == std::string::npos) end = content.size();
    lines.push_back(platform::cp437::toUtf8(content.substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

void DeclensionTest::writeTopicHelp() {
  std::string text;
  for (std::string_view topic : helpTopics) {
    text += testing_support::scrambled(topic) + "\r\n";
    text += testing_support::scrambled("Hilfe zu " + std::string(topic)) + "\r\n";
    text += testing_support::scrambled("ENDE") + "\r\n";
  }
  writeFile("latein.hlp", text);
}

std::string DeclensionTest::helpTopicShown(std::size_t shot) const {
  if (keptText(shot, 29, 1, 23) != "Linguatrix 1.0 Helpline") return {};
  const std::string row = keptRow(shot, 3);
  return row.starts_with("Hilfe zu ") ? row.substr(9) : std::string();
}

void DeclensionTest::answer(const std::vector<std::string>& answers) {
  for (const std::string& a : answers) line(a);
}

}  // namespace declension_testing
