#include "platform/console.h"

#include <algorithm>

#include "internal/frontend.h"
#include "platform/keyboard.h"

namespace platform {

namespace {

Cell& cellAt(Machine& m, int column, int row) {
  return m.cells[static_cast<std::size_t>(row * screenColumns + column)];
}

void changed(Machine& m) { ++m.displayGeneration; }

void scrollUp(Machine& m) {
  std::copy(m.cells.begin() + screenColumns, m.cells.end(), m.cells.begin());
  for (int column = 0; column < screenColumns; ++column) {
    cellAt(m, column, screenRows - 1) = Cell{' ', m.textAttr};
  }
}

void lineFeed(Machine& m) {
  if (m.cursorRow == screenRows - 1) {
    scrollUp(m);
  } else {
    ++m.cursorRow;
  }
}

void putGlyph(Machine& m, std::uint8_t ch) {
  cellAt(m, m.cursorColumn, m.cursorRow) = Cell{ch, m.textAttr};
  if (++m.cursorColumn == screenColumns) {
    m.cursorColumn = 0;
    lineFeed(m);
  }
}

void putChar(Machine& m, std::uint8_t ch) {
  switch (ch) {
    case 13: m.cursorColumn = 0; break;
    case 10: lineFeed(m); break;
    case 8:
      if (m.cursorColumn > 0) --m.cursorColumn;
      break;
    case 7: break;  // the bell: the console beeps on DOS, here it stays silent
    default: putGlyph(m, ch);
  }
}

// Backspace of the line input: the cell before the cursor becomes a blank,
// at the start of a row the last cell of the row above, where a long answer
// wrapped.
void eraseBack(Machine& m) {
  if (m.cursorColumn > 0) {
    --m.cursorColumn;
  } else if (m.cursorRow > 0) {
    --m.cursorRow;
    m.cursorColumn = screenColumns - 1;
  } else {
    return;
  }
  cellAt(m, m.cursorColumn, m.cursorRow) = Cell{' ', m.textAttr};
  changed(m);
}

}  // namespace

void setTextColor(int color) {
  auto& m = machine();
  m.textAttr = static_cast<std::uint8_t>((m.textAttr & 0x70) | (color & 0x8F));
}

void setTextBackground(int color) {
  auto& m = machine();
  m.textAttr = static_cast<std::uint8_t>((m.textAttr & 0x8F) | ((color & 0x07) << 4));
}

std::uint8_t textAttribute() { return machine().textAttr; }

void gotoXY(int column, int row) {
  if (column < 1 || column > screenColumns || row < 1 || row > screenRows) return;
  auto& m = machine();
  m.cursorColumn = column - 1;
  m.cursorRow = row - 1;
  changed(m);
}

int whereX() { return machine().cursorColumn + 1; }
int whereY() { return machine().cursorRow + 1; }

void write(std::string_view text) {
  auto& m = machine();
  for (char c : text) putChar(m, static_cast<std::uint8_t>(c));
  changed(m);
}

void writeChar(std::uint8_t ch) {
  auto& m = machine();
  putChar(m, ch);
  changed(m);
}

void writeLine(std::string_view text) {
  write(text);
  write("\r\n");
}

void clearScreen() {
  auto& m = machine();
  for (auto& cell : m.cells) cell = Cell{' ', m.textAttr};
  m.cursorColumn = 0;
  m.cursorRow = 0;
  changed(m);
}

void clearToLineEnd() {
  auto& m = machine();
  for (int column = m.cursorColumn; column < screenColumns; ++column) {
    cellAt(m, column, m.cursorRow) = Cell{' ', m.textAttr};
  }
  changed(m);
}

std::string readLine() {
  std::string line;
  for (;;) {
    const std::uint8_t ch = readKeyDirect();
    if (ch == 0) {
      readKeyDirect();  // extended keys do not edit the line
      continue;
    }
    if (ch == 13) break;
    if (ch == 8) {
      if (!line.empty()) {
        line.pop_back();
        eraseBack(machine());
      }
      continue;
    }
    if (ch < 32 || ch == 127) continue;  // Esc, Tab and other control keys
    if (line.size() >= 255) continue;
    line += static_cast<char>(ch);
    writeChar(ch);
  }
  write("\r\n");
  return line;
}

void setCursorShape(CursorShape shape) {
  auto& m = machine();
  m.cursorShape = shape;
  changed(m);
}

CursorShape cursorShape() { return machine().cursorShape; }

void showScreenNow() { frontend().present(machine()); }

void restoreTextMode() {
  auto& m = machine();
  if (m.mode == VideoMode::text) return;
  m.mode = VideoMode::text;
  changed(m);
}

bool colourTextScreen() { return true; }

}  // namespace platform
