/*
 * Gives the text screens their shared helpers: colours by role, menu parts, key codes, the cursor,
 * unscrambling and upper-case comparison of German text. The colour roles and the remembered
 * cursor are state for the whole program, each registered with a ProgramStateReset that restores
 * its starting values. A colour call affects what is written after it, so colours are set before
 * the text, and several helpers leave their own colours behind. Text is handled as bytes of code
 * page 437, on which the upper-case table depends.
 */
#include "ui/kit.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/timing.h"
#include "ui/program_state.h"

using namespace platform::literals;

namespace ui {

namespace {

// Looked up at each colour call, so new roles show only in what is written afterwards. Black is no
// role but fixed at 0.
ColourRoles roles;
const ProgramStateReset resetColourRoles{[] { roles = ColourRoles{}; }};

// The cursor that the last hideCursor took.
platform::CursorShape rememberedShape{};
int rememberedColumn = 1;
int rememberedRow = 1;
const ProgramStateReset resetRememberedCursor{forgetRememberedCursor};

}  // namespace

void setColourRoles(const ColourRoles& colours) { roles = colours; }

void useYellowText() { platform::setTextColor(roles.yellow); }
// 128 is the blink bit of a text colour, so the role itself must stay below it: 14 becomes 142.
void useBlinkingYellowText() { platform::setTextColor(roles.yellow + 128); }
void useWhiteText() { platform::setTextColor(roles.white); }
void useBlackText() { platform::setTextColor(0); }
void useGreenBackground() { platform::setTextBackground(roles.green); }
void useRedBackground() { platform::setTextBackground(roles.red); }
void useBlueBackground() { platform::setTextBackground(roles.blue); }
void useTitleBackground() { platform::setTextBackground(roles.titleBackground); }
void useBlackBackground() { platform::setTextBackground(0); }
void useScreenBackground() { platform::setTextBackground(roles.background); }

// Clearing fills with the current background, hence the role is set first. Afterwards the
// background is black, not the one set before the call, so a caller that wants another colour sets
// it after clearing.
void clearScreen() {
  platform::setTextBackground(roles.background);
  platform::clearScreen();
  platform::setTextBackground(0);
}

void clearToLineEnd() {
  platform::setTextBackground(roles.background);
  platform::clearToLineEnd();
  platform::setTextBackground(0);
}

void writeBackgroundBlank() {
  platform::setTextBackground(roles.background);
  platform::write(" ");
  platform::setTextBackground(0);
}

void stopSound() { platform::noSound(); }

void writeKeyLabel(char key) {
  // The array has no terminating zero, so the view needs the length, sizeof label, which is 5.
  const char label[] = {' ', '(', key, ')', ' '};
  platform::write(std::string_view(label, sizeof label));
}

void writeAt(int column, int row, std::string_view text) {
  platform::gotoXY(column, row);
  platform::write(text);
}

// Leaves white on green set; a caller that goes on writing in other colours must set them.
void writeMenuItem(int column, int row, char key, std::string_view itemText) {
  platform::gotoXY(column, row);
  useYellowText();
  useRedBackground();
  writeKeyLabel(key);
  useWhiteText();
  useGreenBackground();
  platform::writeLine(itemText);
}

void writeMenuTitle(int column, std::string_view title) {
  platform::gotoXY(column, 1);
  useYellowText();
  useTitleBackground();
  platform::writeLine(title);
}

void menuPrompt(int column, int row, std::string_view text) {
  useBlueBackground();
  useBlinkingYellowText();
  // Called before the text is written, so that the remembered position is the one before the
  // prompt and restoreCursor returns there.
  hideCursor();
  writeAt(column, row, text);
  useBlackBackground();
  useWhiteText();
}

void writeVerbMenuHeading() {
  platform::gotoXY(26, 1);
  platform::writeLine("Bitte wählen Sie das Verb aus,"_cp);
  platform::gotoXY(26, 2);
  platform::writeLine(" das Sie konjugieren möchten! "_cp);
}

void writeNounMenuHeading() {
  platform::gotoXY(25, 1);
  platform::writeLine("Bitte wählen Sie das Nomen aus,"_cp);
  platform::gotoXY(25, 2);
  platform::writeLine(" das Sie deklinieren möchten ! "_cp);
}

void writeQuizHead(std::string_view title, std::string_view countLine) {
  useWhiteText();
  useBlackBackground();
  clearScreen();
  useYellowText();
  useTitleBackground();
  platform::gotoXY(32, 1);
  platform::writeLine(title);
  platform::gotoXY(19, 3);
  platform::writeLine(countLine);
  useWhiteText();
  useGreenBackground();
  platform::gotoXY(24, 5);
  platform::writeLine("(Beenden mit Eingabe von [dada]!");
  platform::gotoXY(20, 6);
  platform::writeLine("Nach drei Fehlversuchen wird aufgelöst!)"_cp);
}

void writeSearchTitle(std::string_view title) {
  useYellowText();
  useTitleBackground();
  platform::gotoXY(1, 1);
  platform::writeLine(title);
  // Left set together with the cursor at the start of row 3, ready for what the caller writes
  // next.
  useWhiteText();
  useGreenBackground();
  platform::gotoXY(1, 3);
}

// Gives a key without a character a one-byte code of the program's own, or 0 if its scan code is
// in no range. Within a range the code falls as the scan code rises: F2 has scan code 60, one past
// 59, and becomes 250 - 1 = 249.
KeyCode keyCodeForScan(std::uint8_t scanCode) {
  struct Range {
    std::uint8_t firstScan, lastScan;
    KeyCode firstCode;  // falls by one per scan code
  };
  // No two ranges share a scan code or lead to the same key code; a new range has to keep both
  // rules.
  static constexpr Range ranges[] = {
      {16, 25, 209},   {30, 38, 199},   {44, 50, 190},   {59, 68, 250},   {71, 71, 173},
      {72, 72, 161},   {73, 73, 172},   {75, 75, 158},   {77, 77, 159},   {79, 79, 171},
      {80, 80, 160},   {81, 81, 170},   {82, 82, 163},   {83, 83, 162},   {84, 93, 240},
      {94, 98, 230},   {99, 103, 224},  {104, 113, 219}, {114, 114, 165}, {115, 115, 169},
      {116, 116, 168}, {117, 117, 167}, {118, 118, 166}, {119, 119, 157}, {120, 129, 183},
  };
  for (const Range& r : ranges) {
    if (scanCode >= r.firstScan && scanCode <= r.lastScan) {
      return static_cast<KeyCode>(r.firstCode - (scanCode - r.firstScan));
    }
  }
  return 0;
}

KeyCode readKey() {
  KeyCode k = platform::readKeyDirect();
  // A 0 announces a key without a character, and its scan code follows as a second read. Left
  // unread, that scan code would pass for the next key.
  if (k == 0) k = keyCodeForScan(platform::readKeyDirect());
  if (k == 27) k = keyEsc;
  return k;
}

// Changes a to z alone; umlauts and the codes of keyCodeForScan pass unchanged.
KeyCode upperAscii(KeyCode key) { return key >= 'a' && key <= 'z' ? static_cast<KeyCode>(key - 'a' + 'A') : key; }

void flushKeyboard() { platform::flushKeys(); }

// There is one remembered cursor, not a stack: a second call before restoreCursor remembers the
// hidden shape and loses the visible one.
void hideCursor() {
  rememberedShape = platform::cursorShape();
  rememberedColumn = platform::whereX();
  rememberedRow = platform::whereY();
  // A start line below the end line makes the cursor invisible.
  platform::setCursorShape({31, 0});
}

void restoreCursor() {
  platform::setCursorShape(rememberedShape);
  platform::gotoXY(rememberedColumn, rememberedRow);
}

void forgetRememberedCursor() {
  rememberedShape = {};
  rememberedColumn = 1;
  rememberedRow = 1;
}

// The underline is two scan lines at the foot of the character cell, which is lower in the taller
// cell of a monochrome screen.
void showUnderlineCursor() {
  platform::setCursorShape(platform::colourTextScreen() ? platform::CursorShape{6, 7} : platform::CursorShape{12, 13});
}

std::string readScrambledLine(platform::TextFile& file, std::uint8_t key) {
  std::string line;
  readScrambledLine(file, key, line);
  return line;
}

void readScrambledLine(platform::TextFile& file, std::uint8_t key, std::string& line) {
  // The line is split off while still scrambled, so the line ends in the file are not scrambled
  // themselves.
  file.readLine(line);
  unscramble(line, key);
}

// Works in place by exclusive or, so a second call with the same key restores the former bytes.
void unscramble(std::string& line, std::uint8_t key) {
  // Eight bytes at a time: every line of a scrambled file passes here.
  char* text = line.data();
  const std::size_t n = line.size();
  // The product repeats the key in all eight bytes: 0x21 becomes 0x2121212121212121. With equal
  // bytes the byte order of the machine does not matter.
  const std::uint64_t keys = key * std::uint64_t{0x0101010101010101};
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word = 0;
    // Copied by memcpy because text + i need not be aligned for a 64-bit access.
    std::memcpy(&word, text + i, 8);
    word ^= keys;
    std::memcpy(text + i, &word, 8);
  }
  // The last 0 to 7 bytes: a line of 19 bytes takes two words above and leaves 3 for here.
  for (; i < n; ++i) text[i] = static_cast<char>(static_cast<std::uint8_t>(text[i]) ^ key);
}

namespace {

// upperGerman of each byte: a to z and ä, ö, ü; everything else unchanged.
constexpr std::array<char, 256> upperGermanTable = [] {
  std::array<char, 256> table{};
  // Every byte first maps to itself; the letters then overwrite their places.
  for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = static_cast<char>(c);
  for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = static_cast<char>(c - 'a' + 'A');
  table[132] = static_cast<char>(142);  // ä
  table[148] = static_cast<char>(153);  // ö
  table[129] = static_cast<char>(154);  // ü
  return table;
}();

// The cast keeps the index in 0 to 255: where char is signed, ä (132) would otherwise be -124.
char upperOf(char c) { return upperGermanTable[static_cast<std::uint8_t>(c)]; }

}  // namespace

std::string upperGerman(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upperOf(c);
  return out;
}

// A text longer than the width is returned whole, not cut: 1234 in width 2 stays 1234.
std::string rightAligned(std::string_view text, std::size_t width) {
  std::string aligned(text);
  if (aligned.size() < width) aligned.insert(0, width - aligned.size(), ' ');
  return aligned;
}

std::string rightAligned(std::int64_t value, std::size_t width) { return rightAligned(std::to_string(value), width); }

std::string joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

// upperText must already be in upper case, since only the bytes of text are converted; a
// lower-case letter in it never matches.
bool containsUpperGerman(std::string_view text, std::string_view upperText) {
  const std::size_t length = upperText.size();
  // Must come before front(), which is undefined on an empty view.
  if (length == 0) return true;
  if (text.size() < length) return false;
  const char first = upperText.front();
  for (std::size_t start = 0; start + length <= text.size(); ++start) {
    // Most starting places fail on their first byte, so the inner comparison runs only where that
    // byte fits.
    if (upperOf(text[start]) != first) continue;
    std::size_t matched = 1;
    while (matched < length && upperOf(text[start + matched]) == upperText[matched]) ++matched;
    if (matched == length) return true;
  }
  return false;
}

// Needs upperText in upper case, like containsUpperGerman. The conversion goes byte by byte and
// keeps the length, so texts of different sizes cannot be equal.
bool equalsUpperGerman(std::string_view text, std::string_view upperText) {
  if (text.size() != upperText.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (upperOf(text[i]) != upperText[i]) return false;
  }
  return true;
}

}  // namespace ui
