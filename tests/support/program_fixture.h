// Screen tests: a headless machine in a fresh working folder that holds the
// delivered data files, and readers for the cell buffer.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "internal/machine.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/program.h"

namespace testing_support {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The next case of a table starts afresh: a new working folder, machine
  // and run state, and the fixture's own settings again.
  void restart();

  // The script of the next run; keys arrive one per wait for a key.
  platform::headless::HeadlessFrontend& script() { return *frontend_; }
  void key(std::string_view keyName);  // a script key name such as "F1", "e", "ä"
  void keys(std::initializer_list<std::string_view> keyNames);
  void line(std::string_view utf8Text);  // a typed line and Enter
  // Writes "MARKE" at column 1 of a row while the program waits, to see
  // whether the next drawing clears the screen.
  void markScreen(int row = 25);

  // Runs a body (the whole program by default) until it ends or the script
  // runs out; returns how it ended.
  platform::ProgramEnd run(const std::function<void()>& body);
  platform::ProgramEnd runWholeProgram();

  // The screen now, or at a wait for a key (snapshot n, from 0).
  std::string rowText(int row) const;  // UTF-8, row 1-25, trailing blanks kept
  std::string textAt(int column, int row, int length) const;
  std::uint8_t attrAt(int column, int row) const;
  std::string screen() const;  // 25 lines, trailing blanks removed
  bool screenContains(std::string_view utf8Text) const;
  const platform::headless::Snapshot& snapshot(std::size_t index) const;
  std::string snapshotRow(std::size_t index, int row) const;
  std::string snapshotText(std::size_t index, int column, int row, int length) const;
  std::uint8_t snapshotAttr(std::size_t index, int column, int row) const;

  // Files of the working folder.
  std::filesystem::path workDir() const { return workDir_; }
  void removeFile(std::string_view name);
  void writeFile(std::string_view name, std::string_view bytes);
  std::string readFile(std::string_view name) const;
  // The temporary files of safe stores left in the working folder.
  std::vector<std::string> temporaryFiles() const;

 private:
  platform::headless::HeadlessFrontend* frontend_ = nullptr;
  std::filesystem::path previousDir_;
  std::filesystem::path workDir_;
};

// config.dat with the colours of the delivered one and the start-up screens
// (presentation, title picture) switched off.
std::string quietConfig();

// Attribute of text colour fg (with blink bit) on background bg.
constexpr std::uint8_t attr(int fg, int bg) { return static_cast<std::uint8_t>((bg << 4) | fg); }

// Scrambles a plain line with the program's key, for fixtures of the
// scrambled files.
std::string scrambled(std::string_view cp437Line);
// UTF-8 to code page 437 for fixtures.
std::string cp(std::string_view utf8);

}  // namespace testing_support
