// The text console, with the semantics of the DOS text screen: writing wraps
// after column 80 and scrolls at the bottom, clearing uses the current
// background, line input echoes and edits with Backspace.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cells.h"

namespace platform {

// Current attribute: text colour (0-15, +128 blinks) and background (0-7).
// Values out of range are reduced: text colour modulo 16 with the blink bit
// kept, background modulo 8.
void setTextColor(int color);
void setTextBackground(int color);
std::uint8_t textAttribute();

// Cursor position, columns 1-80 and rows 1-25.
void gotoXY(int column, int row);
int whereX();
int whereY();

// Writes code-page-437 text at the cursor in the current attribute. Control
// bytes are written as glyphs, except CR, LF, BS and BEL as the console treats them.
void write(std::string_view text);
void writeChar(std::uint8_t ch);
// Writes text and a line end (CR LF).
void writeLine(std::string_view text = {});

// Clears the screen in the current attribute, cursor to column 1, row 1.
void clearScreen();
// Clears from the cursor to the end of its row; the cursor stays.
void clearToLineEnd();

// Reads a line with echo in the current attribute: Backspace edits, Enter
// ends and moves the cursor to the start of the next row. At most 255
// characters are kept; further characters are neither kept nor echoed.
std::string readLine();

void setCursorShape(CursorShape shape);
CursorShape cursorShape();

// Shows the screen at once, before a wait that is none of the console's own
// (a store waiting for another copy of the program).
void showScreenNow();

// Leaves graphics mode: the text screen is shown again.
void restoreTextMode();

// Whether the text screen is a colour one (text memory at B800).
bool colourTextScreen();

}  // namespace platform
