/*
 * Checks how text cells become pixels, from one glyph in its attribute's colours to a full 80 by
 * 25 screen with cursor and blink. The damage tests then ask which cells need drawing again:
 * shownTextOf notes what the window shows, a DamageTracker says what changed since, and
 * changedCells joins both with the blink phase into runs of cells. The shown text and the damage
 * must start from the same state, or the runs would not fit the picture. The last damage test
 * draws such runs over the old picture and compares it with a full render.
 */
#include "platform/frontends/window/text_render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internal/frame.h"
#include "platform/frontends/window/cp437_font.h"

namespace {

using platform::Cell;
using platform::CursorShape;
using platform::textPalette;
using platform::window::cellHeight;
using platform::window::cellWidth;
using platform::window::cp437Font;
using platform::window::CursorLines;
using platform::window::cursorLines;
using platform::window::renderCell;

constexpr int pitch = 24;  // a buffer three cells wide, the cell drawn in the middle

std::vector<std::uint32_t> drawCell(Cell cell, bool blinkOn) {
  // The filler is none of the colours the cases expect, so a pixel written beside the cell or left
  // out inside it shows up.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(pitch * cellHeight), 0x123456);
  renderCell(pixels.data(), pitch, cellWidth, 0, cell, blinkOn);
  return pixels;
}

// Every pixel of the cell is the text colour where the glyph is lit and the
// background elsewhere; the pixels beside it stay untouched.
void expectCell(const std::vector<std::uint32_t>& pixels, std::uint8_t ch, std::uint32_t foreground,
                std::uint32_t background, const std::string& what) {
  const auto& glyph = cp437Font[ch];
  for (int y = 0; y < cellHeight; ++y) {
    for (int x = 0; x < pitch; ++x) {
      const std::uint32_t got = pixels[static_cast<std::size_t>(y * pitch + x)];
      if (x < cellWidth || x >= 2 * cellWidth) {
        ASSERT_EQ(got, 0x123456u) << what << ": pixel outside the cell at " << x << "," << y;
        continue;
      }
      // A glyph row is one byte with its leftmost pixel in the top bit: x 8 tests 0x80, x 15 tests
      // 0x01.
      const bool on = (glyph[static_cast<std::size_t>(y)] & (0x80 >> (x - cellWidth))) != 0;
      ASSERT_EQ(got, on ? foreground : background) << what << ": pixel " << x - cellWidth << "," << y;
    }
  }
}

TEST(WindowTextRender, CellInItsAttributeColours) {
  struct CellCase {
    const char* what;
    Cell cell;
    bool blinkOn;
    std::uint32_t foreground, background;
  };
  // An attribute holds the foreground in its low four bits, the background in the next three and
  // blink in bit 7. 0x9E is blinking, background 1 (blue), foreground 14 (yellow); 0xF0 has
  // background 7, not 15. In the hidden phase a blinking cell is filled with its background
  // colour.
  const CellCase cases[] = {
      {"yellow on blue", {'A', 0x1E}, true, 0xFFFF55, 0x0000AA},
      {"white on black", {132, 0x0F}, true, 0xFFFFFF, 0x000000},
      {"light grey on red", {0xC9, 0x47}, true, 0xAAAAAA, 0xAA0000},
      {"blinking yellow on blue, shown", {'B', 0x9E}, true, 0xFFFF55, 0x0000AA},
      {"blinking yellow on blue, hidden", {'B', 0x9E}, false, 0x0000AA, 0x0000AA},
      {"blink bit is no bright background", {'C', 0xF0}, true, 0x000000, 0xAAAAAA},
      {"not blinking ignores the phase", {'D', 0x2E}, false, 0xFFFF55, 0x00AA00},
      {"smiling face", {1, 0x07}, true, 0xAAAAAA, 0x000000},
  };
  for (const CellCase& c : cases)
    expectCell(drawCell(c.cell, c.blinkOn), c.cell.ch, c.foreground, c.background, c.what);
}

TEST(WindowTextRender, PaletteIsTheBiosOrder) {
  EXPECT_EQ(textPalette[1], 0x0000AAu);
  EXPECT_EQ(textPalette[6], 0xAA5500u);  // brown, not dark yellow
  EXPECT_EQ(textPalette[14], 0xFFFF55u);
}

TEST(WindowTextRender, CursorShapeToScanLines) {
  struct ShapeCase {
    CursorShape shape;
    CursorLines expected;
  };
  const ShapeCase cases[] = {
      {{6, 7}, {true, 13, 14}},    // the usual underline, set for an 8-line cell
      {{0, 7}, {true, 7, 14}},     // a block of the 8-line cell: its lines moved down alike
      {{12, 13}, {true, 12, 13}},  // set for the 16-line cell: as it is
      {{14, 20}, {true, 14, 15}},  // cut off at the cell's foot
      {{31, 0}, {false, 0, 0}},    // hidden: start after end
      {{32, 40}, {false, 0, 0}},   // hidden: start 32 and up
      {{20, 25}, {false, 0, 0}},   // below the cell: nothing to see
      {{7, 6}, {false, 0, 0}},
  };
  for (const ShapeCase& c : cases) {
    EXPECT_EQ(cursorLines(c.shape), c.expected) << int(c.shape.start) << "-" << int(c.shape.end);
  }
}

class TextScreenTest : public ::testing::Test {
 protected:
  TextScreenTest() {
    for (auto& cell : state.cells) cell = Cell{' ', 0x07};
  }

  // Needs a renderTextScreen call first, which sizes rgb; the index is not checked. (639, 399) is
  // entry 255999, the last one.
  std::uint32_t pixel(int x, int y) const { return rgb[static_cast<std::size_t>(y * 640 + x)]; }

  platform::Machine state;
  std::vector<std::uint32_t> rgb;
};

TEST_F(TextScreenTest, CellsLandAtTheirPlace) {
  // Index 24 * 80 + 79 is 1999, the last cell. It covers (632, 384) to (639, 399), and the points
  // just left of it and above it must stay black.
  state.cells[static_cast<std::size_t>(24 * 80 + 79)] = Cell{219, 0x0C};  // full block, bottom right
  state.cursorShape = {31, 0};
  platform::window::renderTextScreen(state, true, rgb);
  ASSERT_EQ(rgb.size(), 640u * 400u);
  EXPECT_EQ(pixel(639, 399), 0xFF5555u);
  EXPECT_EQ(pixel(632, 384), 0xFF5555u);
  EXPECT_EQ(pixel(631, 399), 0x000000u);
  EXPECT_EQ(pixel(639, 383), 0x000000u);
}

TEST_F(TextScreenTest, CursorInTheTextColourOfItsCellWhileTheBlinkShows) {
  state.cells[static_cast<std::size_t>(2 * 80 + 5)] = Cell{' ', 0x1E};
  state.cursorColumn = 5;
  state.cursorRow = 2;
  state.cursorShape = {6, 7};
  const int left = 5 * 8;
  const int top = 2 * 16;

  platform::window::renderTextScreen(state, true, rgb);
  for (int line = 0; line < 16; ++line) {
    const std::uint32_t expected = line == 13 || line == 14 ? 0xFFFF55u : 0x0000AAu;
    for (int x = 0; x < 8; ++x) EXPECT_EQ(pixel(left + x, top + line), expected) << "line " << line << " x " << x;
  }

  // The hidden phase takes the cursor away although its cell does not blink: bit 7 of 0x1E is
  // clear.
  platform::window::renderTextScreen(state, false, rgb);
  for (int line = 0; line < 16; ++line) EXPECT_EQ(pixel(left, top + line), 0x0000AAu) << "line " << line;

  state.cursorShape = {31, 0};
  platform::window::renderTextScreen(state, true, rgb);
  for (int line = 0; line < 16; ++line) EXPECT_EQ(pixel(left, top + line), 0x0000AAu) << "hidden, line " << line;
}

TEST(WindowBlink, PhaseChangesEvery270Ms) {
  using platform::window::blinkShown;
  using platform::window::msUntilBlinkChange;
  // Even phases show and odd ones hide: 269 / 270 is 0, 270 / 270 is 1, 540 / 270 is 2.
  EXPECT_TRUE(blinkShown(0));
  EXPECT_TRUE(blinkShown(269));
  EXPECT_FALSE(blinkShown(270));
  EXPECT_FALSE(blinkShown(539));
  EXPECT_TRUE(blinkShown(540));
  EXPECT_EQ(msUntilBlinkChange(0), 270);
  EXPECT_EQ(msUntilBlinkChange(269), 1);
  EXPECT_EQ(msUntilBlinkChange(270), 270);
  // Three phases end at 810 ms, so 1000 is 190 ms into the fourth and 80 remain.
  EXPECT_EQ(msUntilBlinkChange(1000), 80);
}

TEST(WindowBlink, OnlyScreensWithBlinkingCellsChangeWithThePhase) {
  platform::TextCells cells{};
  // 0x7F sets every attribute bit but the blink bit; a single 0x8E among the 2000 cells is then
  // enough to change the answer.
  for (auto& cell : cells) cell = Cell{'x', 0x7F};
  EXPECT_FALSE(platform::window::anyCellBlinks(cells));
  cells[1234].attr = 0x8E;
  EXPECT_TRUE(platform::window::anyCellBlinks(cells));
}

// What the console's damage tracking says changed from shown to next.
platform::ScreenDamage damageBetween(const platform::Machine& shown, const platform::Machine& next) {
  platform::DamageTracker tracker;
  // Makes shown the baseline that since compares next with, so it has to come first.
  tracker.accept(shown);
  return tracker.since(next);
}

// Which cells a new state makes the window draw again.
TEST(WindowTextDamage, OnlyCellsWhosePictureChanges) {
  using platform::window::CellRun;
  using platform::window::changedCells;
  using platform::window::shownTextOf;
  platform::Machine base;
  for (auto& cell : base.cells) cell = Cell{'x', 0x1F};
  for (int column = 26; column < 55; ++column) base.cells[static_cast<std::size_t>(24 * 80 + column)].attr = 0x9E;
  base.cursorShape = {32, 0};  // hidden

  struct DamageCase {
    const char* what;
    void (*change)(platform::Machine&);
    bool blinkOn;
    std::vector<CellRun> expected;
  };
  // A run is row, first column and end column, the end not included: cell 81 is row 1, column 1
  // and gives {1, 1, 2}. Cells 3, 4 and 6 make two runs because cell 5 between them is unchanged.
  // Cases in the dark phase also list the blinking cells, as the shown text was taken in the lit
  // phase.
  const DamageCase cases[] = {
      {"nothing changed", [](platform::Machine&) {}, true, {}},
      {"the same cells written again",
       [](platform::Machine& m) {
         m.cells[5] = Cell{'x', 0x1F};
       },
       true,
       {}},
      {"blink phase: the blinking cells only", [](platform::Machine&) {}, false, {{24, 26, 55}}},
      {"one cell",
       [](platform::Machine& m) {
         m.cells[81] = Cell{'y', 0x1F};
       },
       true,
       {{1, 1, 2}}},
      {"a colour only", [](platform::Machine& m) { m.cells[0].attr = 0x4F; }, true, {{0, 0, 1}}},
      {"neighbours in one run, rows apart",
       [](platform::Machine& m) {
         m.cells[3].ch = 'a';
         m.cells[4].ch = 'b';
         m.cells[6].ch = 'c';
         m.cells[160].ch = 'd';
       },
       true,
       {{0, 3, 5}, {0, 6, 7}, {2, 0, 1}}},
      {"the cursor appears",
       [](platform::Machine& m) {
         m.cursorShape = {6, 7};
         m.cursorColumn = 10;
         m.cursorRow = 12;
       },
       true,
       {{12, 10, 11}}},
      {"a cursor in the dark phase is not drawn",
       [](platform::Machine& m) {
         m.cursorShape = {6, 7};
         m.cursorColumn = 10;
         m.cursorRow = 12;
       },
       false,
       {{24, 26, 55}}},
  };
  const platform::window::ShownText shown = shownTextOf(base, true);
  for (const DamageCase& c : cases) {
    platform::Machine next = base;
    c.change(next);
    EXPECT_EQ(changedCells(shown, damageBetween(base, next), next, c.blinkOn), c.expected) << c.what;
  }
}

TEST(WindowTextDamage, AMovedCursorRedrawsWhereItWasAndWhereItIs) {
  platform::Machine state;
  state.cursorShape = {6, 7};
  state.cursorColumn = 3;
  state.cursorRow = 4;
  // Kept as the state that shown describes; both comparisons below start from it.
  const platform::Machine before = state;
  const platform::window::ShownText shown = platform::window::shownTextOf(state, true);
  state.cursorColumn = 70;
  const std::vector<platform::window::CellRun> expected = {{4, 3, 4}, {4, 70, 71}};
  EXPECT_EQ(platform::window::changedCells(shown, damageBetween(before, state), state, true), expected);
  // Back at its old column, the cursor differs from before in shape alone. Column 70 needs no
  // redraw, since the shown picture had no cursor there.
  state.cursorColumn = 3;
  state.cursorShape = {0, 7};  // a block now
  const std::vector<platform::window::CellRun> reshaped = {{4, 3, 4}};
  EXPECT_EQ(platform::window::changedCells(shown, damageBetween(before, state), state, true), reshaped);
}

// Drawing only the changed runs over the old picture gives the picture of
// the whole new screen.
TEST(WindowTextDamage, RedrawnRunsGiveTheWholeNewPicture) {
  platform::Machine state;
  // Each cell blinks, so the change of phase alone reaches the whole screen. The codes wrap after
  // 255 and run through all 256 glyphs.
  for (std::size_t i = 0; i < state.cells.size(); ++i) state.cells[i] = Cell{static_cast<std::uint8_t>(i), 0x9E};
  state.cursorShape = {6, 7};
  state.cursorColumn = 40;
  state.cursorRow = 10;
  std::vector<std::uint32_t> picture;
  platform::window::renderTextScreen(state, true, picture);
  const platform::Machine before = state;
  // Taken with the state and phase that picture was drawn in, before the changes below; taken
  // later, it would hide them.
  const platform::window::ShownText shown = platform::window::shownTextOf(state, true);
  state.cells[7] = Cell{'Q', 0x2F};
  state.cursorColumn = 41;
  for (const auto& run : platform::window::changedCells(shown, damageBetween(before, state), state, false)) {
    platform::window::renderCellRun(state, false, run, picture);
  }
  std::vector<std::uint32_t> whole;
  platform::window::renderTextScreen(state, false, whole);
  EXPECT_TRUE(picture == whole);
}

}  // namespace
