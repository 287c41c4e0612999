// Screen tests of the conjugation trainer: a headless machine with colour
// roles that are all different, so that every role can be told apart on the
// screen, and helpers for verben.lat and for screens kept during a run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "support/program_fixture.h"

namespace conjugation_testing {

// The colour roles of these tests.
inline constexpr int yellowRole = 14;
inline constexpr int greenRole = 2;
inline constexpr int redRole = 4;
inline constexpr int whiteRole = 15;
inline constexpr int blueRole = 1;
inline constexpr int backgroundRole = 3;
inline constexpr int titleBackgroundRole = 5;

inline constexpr std::uint8_t yellowOnTitle = testing_support::attr(yellowRole, titleBackgroundRole);
inline constexpr std::uint8_t yellowOnRed = testing_support::attr(yellowRole, redRole);
inline constexpr std::uint8_t whiteOnGreen = testing_support::attr(whiteRole, greenRole);
inline constexpr std::uint8_t blinkingPrompt = testing_support::attr(yellowRole + 128, blueRole);

inline int backgroundOf(std::uint8_t attribute) { return (attribute >> 4) & 7; }

// One record of verben.lat as its ten lines.
struct Record {
  std::string verb, tense, mode, voice;
  std::vector<std::string> forms;  // six
};
// A verben.lat of the given records, code page 437 with CR LF.
std::string verbFile(const std::vector<Record>& records);

class ConjugationTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override;

  // Keeps the screen as it is at the next wait for a key; the number of the
  // kept screen, from 0.
  std::size_t keepScreen();
  std::string keptText(std::size_t shot, int column, int row, int length) const;  // UTF-8
  std::string keptRow(std::size_t shot, int row) const;                           // trailing blanks removed
  std::uint8_t keptAttr(std::size_t shot, int column, int row) const;

  // The lines of a file of the working folder (CR LF or LF ends), as UTF-8.
  std::vector<std::string> fileLines(std::string_view name) const;
  // The screen row now, trailing blanks removed.
  std::string trimmedRow(int row) const;

  // A help file whose sections each say their topic on their first line.
  void writeTopicHelp();
  // The topic the help viewer shows in a kept screen, empty when none.
  std::string helpTopicShown(std::size_t shot) const;

  // Keys for tense, mode and voice, then J on the summary.
  void chooseAndConfirm(char tense, char mode, char voice);

 private:
  std::vector<platform::TextCells> kept_;
};

}  // namespace conjugation_testing
