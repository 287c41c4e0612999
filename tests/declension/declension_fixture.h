// Screen tests of the declension trainer: a headless machine whose colour
// roles all differ, so that each role can be told apart on the screen, with
// helpers for nomen.lat, the help file and screens kept during a run.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "support/program_fixture.h"

namespace declension_testing {

inline constexpr int yellowRole = 14;
inline constexpr int greenRole = 2;
inline constexpr int redRole = 4;
inline constexpr int whiteRole = 15;
inline constexpr int blueRole = 1;
inline constexpr int backgroundRole = 3;
inline constexpr int titleBackgroundRole = 5;

inline constexpr std::uint8_t yellowOnTitle = testing_support::attr(yellowRole, titleBackgroundRole);
inline constexpr std::uint8_t yellowOnRed = testing_support::attr(yellowRole, redRole);
inline constexpr std::uint8_t whiteOnRed = testing_support::attr(whiteRole, redRole);
inline constexpr std::uint8_t whiteOnGreen = testing_support::attr(whiteRole, greenRole);
inline constexpr std::uint8_t blinkingPrompt = testing_support::attr(yellowRole + 128, blueRole);

inline int backgroundOf(std::uint8_t attribute) { return (attribute >> 4) & 7; }

// The ten forms of one record, UTF-8; the key is forms[0].
using Forms = std::array<std::string, 10>;

// A record whose forms are key-0 ... key-9 (key-0 replaced by the key).
Forms numberedForms(std::string_view key);

// nomen.lat of these records: code page 437, CR LF, eleven lines a record.
std::string nounFile(const std::vector<Forms>& records);

class DeclensionTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override;

  // Keeps the screen as it is at the next wait for a key; returns its number.
  std::size_t keepScreen();
  std::string keptText(std::size_t shot, int column, int row, int length) const;  // UTF-8
  std::string keptRow(std::size_t shot, int row) const;                           // trailing blanks removed
  std::uint8_t keptAttr(std::size_t shot, int column, int row) const;
  // Writes a mark at column 1 of row 25 while the program waits, to see
  // whether the next drawing clears the screen.
  void markScreen();
  bool keptMark(std::size_t shot) const { return keptText(shot, 1, 25, 5) == "MARKE"; }

  // The screen now, one row, trailing blanks removed.
  std::string trimmedRow(int row) const;

  // Lines of a file of the working folder (CR LF ends), as UTF-8.
  std::vector<std::string> fileLines(std::string_view name) const;

  // A help file whose every section names its topic in its first line:
  // "Hilfe zu <topic>".
  void writeTopicHelp();
  // The topic named by the help viewer in a kept screen, empty when none.
  std::string helpTopicShown(std::size_t shot) const;

  // Answers of one form each: lines typed in turn.
  void answer(const std::vector<std::string>& answers);

 private:
  std::vector<platform::TextCells> kept_;
};

}  // namespace declension_testing
