// Screen tests of the trainers: a headless machine whose colour roles all
// differ, so that each role can be told apart on the screen, with screens
// kept during a run, a help file that names its topics, and file lines.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "internal/machine.h"
#include "platform/frontends/headless/snapshot_recorder.h"
#include "support/program_fixture.h"
#include "support/screen_grid.h"

namespace testing_support {

namespace roles {
inline constexpr int yellowRole = 14;
inline constexpr int greenRole = 2;
inline constexpr int redRole = 4;
inline constexpr int whiteRole = 15;
inline constexpr int blueRole = 1;
inline constexpr int backgroundRole = 3;
inline constexpr int titleBackgroundRole = 5;

inline constexpr std::uint8_t yellowOnTitle = attr(yellowRole, titleBackgroundRole);
inline constexpr std::uint8_t yellowOnRed = attr(yellowRole, redRole);
inline constexpr std::uint8_t whiteOnRed = attr(whiteRole, redRole);
inline constexpr std::uint8_t whiteOnGreen = attr(whiteRole, greenRole);
inline constexpr std::uint8_t blinkingPrompt = attr(yellowRole + 128, blueRole);

inline int backgroundOf(std::uint8_t attribute) { return (attribute >> 4) & 7; }
}  // namespace roles

// The letters of the attribute grids of the trainers' screens, one per pair
// of roles (text on background) that they write.
const AttributeLegend& roleLegend();

// A grid with the mark {maxim} replaced: by the maxim a feedback drew at
// random in a text grid, by as many letters of its colours in an attribute
// grid.
std::string withMaxim(std::string grid, std::string_view maxim);

class TrainerTest : public ProgramTest {
 protected:
  void SetUp() override;

  // Keeps the screen as it is at the next wait for a key; returns its number.
  std::size_t keepScreen();
  std::string keptText(std::size_t shot, int column, int row, int length) const;  // UTF-8
  std::string keptRow(std::size_t shot, int row) const;                           // trailing blanks removed
  std::uint8_t keptAttr(std::size_t shot, int column, int row) const;
  // A kept screen as a snapshot, to compare it whole with expectScreen.
  platform::headless::Snapshot keptScreen(std::size_t shot) const;
  // The screen now (after a run), as a snapshot.
  platform::headless::Snapshot currentScreen() const;

  // The screen now, one row, trailing blanks removed.
  std::string trimmedRow(int row) const;

  // Lines of a file of the working folder (CR LF or LF ends), as UTF-8.
  std::vector<std::string> fileLines(std::string_view name) const;

  // A help file whose every section names its topic in its first line:
  // "Hilfe zu <topic>".
  void writeTopicHelp(std::initializer_list<std::string_view> topics);
  // The topic named by the help viewer in a kept screen, empty when none.
  std::string helpTopicShown(std::size_t shot) const;

 private:
  std::vector<platform::TextCells> kept_;
};

}  // namespace testing_support
