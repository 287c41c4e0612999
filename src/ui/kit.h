// The text-screen and keyboard kit that every screen draws and reads with:
// the colour roles, clearing, key labels, the cursor, the key reader and the
// text helpers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/files.h"

namespace ui {

// The one-byte key value of readKey: a character of code page 437, Esc as
// 164, extended keys 157 to 250 (F1 = 250), 0 for an unknown extended key.
using KeyCode = std::uint8_t;
inline constexpr KeyCode keyEnter = 13;
inline constexpr KeyCode keyBackspace = 8;
inline constexpr KeyCode keyEsc = 164;
inline constexpr KeyCode keyF1 = 250;

// The colour of each role. The configuration gives them from its settings
// when it loads them and at every change (all 0 until it does).
struct ColourRoles {
  int yellow = 0;
  int green = 0;
  int red = 0;
  int white = 0;
  int blue = 0;
  int background = 0;
  int titleBackground = 0;
};
void setColourRoles(const ColourRoles& colours);

// The colour roles, in the colours last given.
void useYellowText();
void useBlinkingYellowText();
void useWhiteText();
void useBlackText();
void useGreenBackground();
void useRedBackground();
void useBlueBackground();
void useTitleBackground();
void useBlackBackground();
// The background role, for text written on a screen cleared in it.
void useScreenBackground();

// Clearing in the background role; the background is black afterwards.
void clearScreen();
void clearToLineEnd();
void writeBackgroundBlank();
void stopSound();

// " (1) " ... " (0) ", " (e) ": key is '0' to '9' or 'e'.
void writeKeyLabel(char key);

// Writes text at a column and row (both from 1), without a line end.
void writeAt(int column, int row, std::string_view text);

// A menu line: key label in the yellow role on the red role, then the item
// text in the white role on the green role, then a line end.
void writeMenuItem(int column, int row, char key, std::string_view itemText);

// The title of a menu at row 1 in the yellow role on the title background,
// then a line end.
void writeMenuTitle(int column, std::string_view title);

inline constexpr std::string_view standardPrompt = platform::literals::operator""_cp<"Bitte wählen! (Hilfe mit F1)">();
inline constexpr std::string_view compactPrompt = platform::literals::operator""_cp<"Bitte wählen!(Hilfe mit F1)">();

// The menu prompt at a column and row: blue role, blinking yellow role,
// cursor hidden; afterwards black background and the white role.
void menuPrompt(int column, int row, std::string_view text = standardPrompt);

// The fixed heading lines of the sample-word menus.
void writeVerbMenuHeading();
void writeNounMenuHeading();

// The head of an asking drill on a cleared screen: the title, the line with
// the number of entries, and how to end the drill and when it gives the
// answer; afterwards the white role on the green role.
void writeQuizHead(std::string_view title, std::string_view countLine);

// The title of a search screen at row 1 in the yellow role on the title
// background; then the cursor at the start of row 3, the prompt row, in the
// white role on the green role.
void writeSearchTitle(std::string_view title);

// Keyboard and cursor.
KeyCode readKey();
KeyCode keyCodeForScan(std::uint8_t scanCode);
// Upper case for a to z only, as menus compare keys.
KeyCode upperAscii(KeyCode key);
void flushKeyboard();
void hideCursor();
void restoreCursor();
// Forgets what the last hideCursor took, as at the start of a run.
void forgetRememberedCursor();
// Sets the underline cursor of the display, whatever hideCursor left.
void showUnderlineCursor();

// Text helpers.
std::string readScrambledLine(platform::TextFile& file, std::uint8_t key);
// The same into line, whose storage is kept (for loops over a whole file).
void readScrambledLine(platform::TextFile& file, std::uint8_t key, std::string& line);
// Undoes (or does) the scrambling of a line read as stored.
void unscramble(std::string& line, std::uint8_t key);
std::string upperGerman(std::string_view text);
// Text or a number right-aligned in width columns, with blanks in front; a
// longer text is kept whole.
std::string rightAligned(std::string_view text, std::size_t width);
std::string rightAligned(std::int64_t value, std::size_t width);
// The parts one after the other, as one text.
std::string joined(std::initializer_list<std::string_view> parts);
// Whether upperText (already through upperGerman) occurs in text, or equals
// it, as upperGerman(text) would compare, without making that copy: the
// searches test every field of a file this way.
bool containsUpperGerman(std::string_view text, std::string_view upperText);
bool equalsUpperGerman(std::string_view text, std::string_view upperText);

}  // namespace ui
