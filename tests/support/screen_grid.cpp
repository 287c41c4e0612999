/*
 * Turns the cells of a snapshot into a text grid and a grid of attribute letters, and compares
 * them with grids written in a test. textGrid and attributeGrid use the same row helpers as
 * expectScreen, so their output has the form that expectScreen accepts.
 */
#include "support/screen_grid.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/cp437.h"

namespace testing_support {

namespace {

constexpr int columns = 80;
constexpr int rows = 25;

// Drops one leading line break, so a raw string can begin on its own line. The result has exactly
// 25 rows: "\nAB\nCD" gives AB, CD and 23 empty rows, and lines beyond the 25th are ignored.
std::vector<std::string> gridRows(std::string_view grid) {
  if (grid.starts_with('\n')) grid.remove_prefix(1);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= grid.size() && static_cast<int>(lines.size()) < rows) {
    const std::size_t end = grid.find('\n', start);
    lines.emplace_back(grid.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  lines.resize(rows);
  return lines;
}

std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string rowText(const platform::headless::Snapshot& shot, int row) {
  std::string bytes;
  for (int column = 0; column < columns; ++column) {
    bytes += static_cast<char>(shot.cells[static_cast<std::size_t>(row * columns + column)].ch);
  }
  return platform::cp437::toUtf8(bytes, platform::cp437::ControlMode::asGlyph);
}

std::string rowAttributes(const platform::headless::Snapshot& shot, int row, const AttributeLegend& legend) {
  std::string letters;
  for (int column = 0; column < columns; ++column) {
    const std::uint8_t attribute = shot.cells[static_cast<std::size_t>(row * columns + column)].attr;
    char letter = '?';
    for (const auto& [name, value] : legend) {
      // The search does not stop at a match, so the last of several letters with the same value
      // wins. An attribute outside the legend stays '?'.
      if (value == attribute) letter = name;
    }
    letters += letter;
  }
  return letters;
}

}  // namespace

std::string textGrid(const platform::headless::Snapshot& shot) {
  std::string grid;
  for (int row = 0; row < rows; ++row) grid += trimmed(rowText(shot, row)) + "\n";
  return grid;
}

std::string attributeGrid(const platform::headless::Snapshot& shot, const AttributeLegend& legend) {
  std::string grid;
  for (int row = 0; row < rows; ++row) grid += rowAttributes(shot, row, legend) + "\n";
  return grid;
}

void expectScreen(const platform::headless::Snapshot& shot, std::string_view expectedText,
                  std::string_view expectedAttributes, const AttributeLegend& legend) {
  const std::vector<std::string> text = gridRows(expectedText);
  std::vector<std::string> attributes = gridRows(expectedAttributes);
  for (int row = 0; row < rows; ++row) {
    const std::string shown = trimmed(rowText(shot, row));
    // Both sides are trimmed, so trailing blanks do not count.
    EXPECT_EQ(shown, trimmed(text[static_cast<std::size_t>(row)])) << "text of row " << row + 1;
    // A reference, because the filled-in row must stay in the grid for the next row to inherit
    // from.
    std::string& wanted = attributes[static_cast<std::size_t>(row)];
    if (wanted.empty()) {
      if (row == 0) {
        ADD_FAILURE() << "the attribute grid has no first row";
        return;
      }
      wanted = std::string(1, attributes[static_cast<std::size_t>(row - 1)].back());
    }
    // The last letter fills the row: "ab" becomes one a and 79 b, and an empty row after it
    // becomes 80 b. A row longer than 80 is not cut and so fails the comparison.
    if (static_cast<int>(wanted.size()) < columns) wanted.append(columns - wanted.size(), wanted.back());
    EXPECT_EQ(rowAttributes(shot, row, legend), wanted) << "attributes of row " << row + 1;
  }
}

}  // namespace testing_support
