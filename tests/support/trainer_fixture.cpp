/*
 * Supports screen tests by giving each colour role a known value, copying the screen's cells while
 * a scripted run is under way and reading those copies back afterwards. A test asks for its copies
 * before the run. The script fills them as it plays, and the readers then take them by number as
 * text, as attributes or as a whole snapshot for the grid comparison. Help files written here name
 * their topic on a fixed line, so a kept screen tells which help was opened.
 */
#include "support/trainer_fixture.h"

#include <sstream>

#include "config/config.h"
#include "platform/cp437.h"

namespace testing_support {

const AttributeLegend& roleLegend() {
  using namespace roles;
  // Built once and kept until the program ends, so the returned reference stays valid.
  static const AttributeLegend legend = {
      // Cleared in the background role: in the grey the console starts with,
      // or in the white or the yellow role that was set at the time.
      {'.', attr(7, backgroundRole)},
      {':', attr(whiteRole, backgroundRole)},
      {';', attr(yellowRole, backgroundRole)},
      {'t', yellowOnTitle},
      {'k', yellowOnRed},
      {'r', whiteOnRed},
      {'w', whiteOnGreen},
      {'g', attr(yellowRole, greenRole)},
      {'b', attr(whiteRole, blueRole)},
      {'p', blinkingPrompt},
      {'B', attr(yellowRole, blueRole)},
      {'0', attr(7, 0)},  // cleared in black
      {'=', attr(0, 0)},  // cleared in black after black text (as the help viewer leaves it)
      {'_', attr(whiteRole, 0)},
      {'-', attr(yellowRole, 0)},
  };
  return legend;
}

void TrainerTest::SetUp() {
  ProgramTest::SetUp();
  auto& c = config::settings;
  // These are the constants the legend is built from, so changing one moves the screen and the
  // expected letters together.
  c.entry(config::yellowRoleEntry) = roles::yellowRole;
  c.entry(config::greenRoleEntry) = roles::greenRole;
  c.entry(config::redRoleEntry) = roles::redRole;
  c.entry(config::whiteRoleEntry) = roles::whiteRole;
  c.entry(config::blueRoleEntry) = roles::blueRole;
  c.entry(config::backgroundRoleEntry) = roles::backgroundRole;
  c.entry(config::titleBackgroundRoleEntry) = roles::titleBackgroundRole;
  config::applyColourRoles();
}

std::size_t TrainerTest::keepScreen() {
  const std::size_t index = kept_.size();
  kept_.emplace_back();
  // Captures the number rather than a reference to the slot, since a later call may grow the
  // vector and move its elements. The slot holds no screen until the script reaches this action.
  script().addAction([this, index] { kept_[index] = platform::machine().cells; });
  return index;
}

std::string TrainerTest::keptText(std::size_t shot, int column, int row, int length) const {
  std::string bytes;
  // Columns and rows count from 1: column 29 of row 3 is cell 2 * 80 + 28 = 188. Text running past
  // the right edge is cut, not continued on the next row.
  for (int c = column; c < column + length && c <= platform::screenColumns; ++c) {
    bytes += static_cast<char>(kept_.at(shot)[static_cast<std::size_t>((row - 1) * 80 + c - 1)].ch);
  }
  return platform::cp437::toUtf8(bytes, platform::cp437::ControlMode::asGlyph);
}

std::string withMaxim(std::string grid, std::string_view maxim) {
  const std::string_view mark = "{maxim}";
  const std::size_t at = grid.find(mark);
  // Only the first mark is replaced; a grid without one comes back unchanged.
  if (at != std::string::npos) grid.replace(at, mark.size(), maxim);
  return grid;
}

platform::headless::Snapshot TrainerTest::keptScreen(std::size_t shot) const {
  platform::headless::Snapshot screen;
  screen.cells = kept_.at(shot);
  return screen;
}

platform::headless::Snapshot TrainerTest::currentScreen() const {
  platform::headless::Snapshot screen;
  screen.cells = platform::machine().cells;
  return screen;
}

std::string TrainerTest::keptRow(std::size_t shot, int row) const {
  std::string text = keptText(shot, 1, row, 80);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::uint8_t TrainerTest::keptAttr(std::size_t shot, int column, int row) const {
  return kept_.at(shot)[static_cast<std::size_t>((row - 1) * 80 + column - 1)].attr;
}

std::string TrainerTest::trimmedRow(int row) const {
  std::string text = rowText(row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::vector<std::string> TrainerTest::fileLines(std::string_view name) const {
  std::vector<std::string> lines;
  std::istringstream in(readFile(name));
  std::string line;
  while (std::getline(in, line)) {
    // getline removes just the LF, so the CR of a CR LF end is dropped here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(platform::cp437::toUtf8(line));
  }
  return lines;
}

void TrainerTest::writeTopicHelp(std::initializer_list<std::string_view> topics) {
  std::string text;
  for (std::string_view topic : topics) {
    // Each line is scrambled by itself, leaving the line ends plain.
    text += scrambled(topic) + "\r\n";
    text += scrambled("Hilfe zu " + std::string(topic)) + "\r\n";
    text += scrambled("ENDE") + "\r\n";
  }
  writeFile("latein.hlp", text);
}

std::string TrainerTest::helpTopicShown(std::size_t shot) const {
  if (keptText(shot, 29, 1, 23) != "Linguatrix 1.0 Helpline") return {};
  const std::string row = keptRow(shot, 3);
  // The prefix is 9 characters long, so "Hilfe zu Verben" gives "Verben".
  return row.starts_with("Hilfe zu ") ? row.substr(9) : std::string();
}

}  // namespace testing_support
