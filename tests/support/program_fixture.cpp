/*
 * Runs the program without a real screen in a temporary folder filled with copies of the data
 * files, and reads back its screens and files. SetUp installs the frontend and the host services,
 * then resets the machine and the program's state. A test queues keys and actions on the frontend,
 * runs a body, and reads either the live cell buffer or a snapshot. The platform owns the
 * frontend; the fixture only keeps a raw pointer, which each SetUp renews.
 */
#include "support/program_fixture.h"

#include <fstream>
#include <random>
#include <sstream>

#include "app/main_menu.h"
#include "config/config.h"
#include "formats/scramble_key.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/run_options.h"
#include "stats/practice_stats.h"
#include "support/fake_services.h"
#include "ui/program_state.h"

namespace fs = std::filesystem;

namespace testing_support {

void ProgramTest::SetUp() {
  // Taken before the folder is changed, so that TearDown can return to it.
  previousDir_ = fs::current_path();
  std::random_device seed;
  // The random number keeps test processes running side by side out of each other's folders.
  workDir_ = fs::temp_directory_path() / ("linguatrix-test-" + std::to_string(seed()));
  fs::create_directories(workDir_);
  for (const auto& entry : fs::directory_iterator(LINGUATRIX_DATA_DIR)) {
    fs::copy_file(entry.path(), workDir_ / entry.path().filename());
  }
  fs::current_path(workDir_);
  auto owned = std::make_unique<platform::headless::HeadlessFrontend>();
  // The raw pointer must be taken before the move, which leaves owned empty.
  frontend_ = owned.get();
  platform::installFrontend(std::move(owned));
  // The fakes of the host services: a printer that records; the host's
  // disk and the real probes until a test installs others.
  testing_support::installRecordingPrinter();
  testing_support::clearFileFaults();
  testing_support::clearFakeMachineFacts();
  platform::runOptions() = {};
  // One reset of the machine and one of the program's state.
  platform::machine().reset();
  ui::resetProgramState();
}

void ProgramTest::TearDown() {
  testing_support::clearFileFaults();
  testing_support::clearFakeMachineFacts();
  // The process leaves the folder before it is deleted, or later relative paths would have no
  // folder to start from.
  fs::current_path(previousDir_);
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of TearDown.
  fs::remove_all(workDir_, ignored);
}

// Keys still queued and snapshots taken belong to the old frontend, so queue the script again and
// use no reference obtained from script() or snapshot() before this call.
void ProgramTest::restart() {
  TearDown();
  SetUp();
}

void ProgramTest::key(std::string_view keyName) {
  platform::KeyStroke stroke;
  // A failed ASSERT leaves only this function: an unknown name fails the test and queues nothing,
  // while keys() goes on with the next name.
  ASSERT_TRUE(platform::headless::parseKeyName(keyName, stroke)) << keyName;
  frontend_->addKey(stroke);
}

void ProgramTest::keys(std::initializer_list<std::string_view> keyNames) {
  for (auto name : keyNames) key(name);
}

void ProgramTest::line(std::string_view utf8Text) { frontend_->addLine(cp(utf8Text)); }

void ProgramTest::markScreen(int row) {
  script().addAction([row] {
    platform::gotoXY(1, row);
    platform::write("MARKE");
  });
}

// Catches ProgramEnd alone, so other exceptions, such as SimulatedCrash from the faulty disk,
// reach the test. A body that simply returns gives a default ProgramEnd.
platform::ProgramEnd ProgramTest::run(const std::function<void()>& body) {
  platform::ProgramEnd end;
  try {
    body();
  } catch (const platform::ProgramEnd& e) {
    end = e;
  }
  return end;
}

platform::ProgramEnd ProgramTest::runWholeProgram() {
  return run([] { app::runLinguatrix(); });
}

std::string ProgramTest::rowText(int row) const {
  std::string bytes;
  for (int column = 1; column <= platform::screenColumns; ++column) {
    // Rows and columns count from 1 but the cells from 0, 80 to a row: row 2, column 3 is cell 1 *
    // 80 + 3 - 1 = 82.
    bytes += static_cast<char>(platform::machine().cells[static_cast<std::size_t>((row - 1) * 80 + column - 1)].ch);
  }
  return platform::cp437::toUtf8(bytes, platform::cp437::ControlMode::asGlyph);
}

std::string ProgramTest::textAt(int column, int row, int length) const {
  std::string bytes;
  // Stops at the right edge instead of running into the next row: column 78 with length 5 gives 3
  // cells.
  for (int c = column; c < column + length && c <= platform::screenColumns; ++c) {
    bytes += static_cast<char>(platform::machine().cells[static_cast<std::size_t>((row - 1) * 80 + c - 1)].ch);
  }
  return platform::cp437::toUtf8(bytes, platform::cp437::ControlMode::asGlyph);
}

std::uint8_t ProgramTest::attrAt(int column, int row) const {
  return platform::machine().cells[static_cast<std::size_t>((row - 1) * 80 + column - 1)].attr;
}

std::string ProgramTest::screen() const { return platform::headless::screenText(platform::machine().cells); }

bool ProgramTest::screenContains(std::string_view utf8Text) const {
  return screen().find(utf8Text) != std::string::npos;
}

const platform::headless::Snapshot& ProgramTest::snapshot(std::size_t index) const {
  return frontend_->snapshots().at(index);
}

std::string ProgramTest::snapshotRow(std::size_t index, int row) const {
  const auto& cells = snapshot(index).cells;
  std::string bytes;
  for (int column = 0; column < platform::screenColumns; ++column) {
    bytes += static_cast<char>(cells[static_cast<std::size_t>((row - 1) * 80 + column)].ch);
  }
  return platform::cp437::toUtf8(bytes, platform::cp437::ControlMode::asGlyph);
}

std::string ProgramTest::snapshotText(std::size_t index, int column, int row, int length) const {
  const auto& cells = snapshot(index).cells;
  std::string bytes;
  for (int c = column; c < column + length && c <= platform::screenColumns; ++c) {
    bytes += static_cast<char>(cells[static_cast<std::size_t>((row - 1) * 80 + c - 1)].ch);
  }
  return platform::cp437::toUtf8(bytes, platform::cp437::ControlMode::asGlyph);
}

std::uint8_t ProgramTest::snapshotAttr(std::size_t index, int column, int row) const {
  return snapshot(index).cells[static_cast<std::size_t>((row - 1) * 80 + column - 1)].attr;
}

// Removing a file that does not exist is no error.
void ProgramTest::removeFile(std::string_view name) { fs::remove(workDir_ / name); }

void ProgramTest::writeFile(std::string_view name, std::string_view bytes) {
  std::ofstream out(workDir_ / name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A missing file gives an empty text, just like an empty one.
std::string ProgramTest::readFile(std::string_view name) const {
  std::ifstream in(workDir_ / name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string quietConfig() {
  const int entries[20] = {0, 0, 10, 0, 0, 14, 2, 4, 15, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  std::string bytes;
  for (int e : entries) {
    // Two bytes per entry, low byte first: 10 becomes 0A 00, and the 20 entries make 40 bytes.
    bytes += static_cast<char>(e & 0xFF);
    bytes += static_cast<char>((e >> 8) & 0xFF);
  }
  return bytes;
}

// XOR with one key undoes itself, so a second pass gives the plain line back. A line break inside
// the text would be scrambled too.
std::string scrambled(std::string_view line) {
  std::string out(line);
  for (char& c : out) c = static_cast<char>(static_cast<std::uint8_t>(c) ^ formats::scrambleKey);
  return out;
}

std::string cp(std::string_view utf8) {
  // A text that cannot be converted becomes a single question mark as a whole.
  return platform::cp437::fromUtf8(utf8, platform::cp437::ControlMode::asControl).value_or("?");
}

std::vector<std::string> ProgramTest::temporaryFiles() const {
  std::vector<std::string> names;
  // Looks at the top level only, and in no fixed order, so compare several names without relying
  // on their sequence.
  for (const auto& entry : std::filesystem::directory_iterator(workDir_)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".neu")) names.push_back(name);
  }
  return names;
}

}  // namespace testing_support
