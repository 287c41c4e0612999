/*
 * Draws shapes and text into the four bit planes of the machine's video memory, using the colour,
 * fill, position and text settings kept in the machine's GraphicsSettings. A drawing call records
 * its shape in machine().drawing, sets the pixels through plot, which clips them to the screen,
 * and then raises displayGeneration through changed(). Text passes through currentLayout, place
 * and Mapper, and textBox shares the first two, so measured and drawn text agree. initGraph clears
 * the pixels, the settings and the record, so anything set or drawn before it is lost.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "internal/machine.h"
#include "platform/console.h"
#include "platform/font_data.h"

namespace platform {

namespace {

constexpr int maxX = VideoMemory::width - 1;
constexpr int maxY = VideoMemory::height - 1;
constexpr double pi = 3.14159265358979323846;

// The palette entries of the 16-colour mode: colour registers of the
// standard EGA colours (brown is 20, the bright colours 56 to 63).
constexpr std::array<std::uint8_t, 16> defaultPalette = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// 8x8 fill patterns, top row first, leftmost pixel in the top bit.
constexpr std::uint8_t fillPatterns[12][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83},
    {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1},
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},
};

// The settings of the graphics calls, kept in the machine.
GraphicsSettings& state() { return machine().graphics; }

// Pixels per font unit at the design size (size 4, user size 1:1). The
// sizes are chosen so that every text of the program's graphics screens
// fits on the screen beside its neighbours; the small font is narrow.
struct DesignScale {
  double x;
  double y;
};
DesignScale designScale(Font font) {
  switch (font) {
    case Font::triplex: return {0.88, 0.88};
    case Font::small: return {0.26, 0.32};
    case Font::sansSerif: return {0.8, 0.8};
    case Font::gothic: return {1.0, 1.0};
    case Font::bitmap: break;
  }
  return {1.0, 1.0};
}

// A null result stands for the bitmap font. It ends up in Layout::font, where the text functions
// test it to choose between glyph rows and strokes.
const fontdata::StrokeFont* strokeFont(Font font) {
  switch (font) {
    case Font::triplex: return &fontdata::triplexFont;
    case Font::small: return &fontdata::smallFont;
    case Font::sansSerif: return &fontdata::sansSerifFont;
    case Font::gothic: return &fontdata::gothicFont;
    case Font::bitmap: break;
  }
  return nullptr;
}

// Called once per drawing call, after its last pixel, rather than for every plot.
void changed() { ++machine().displayGeneration; }

void record(RecordedShape shape) { machine().drawing.add(std::move(shape)); }

// Bit n of the colour goes to plane n, and a 0 bit clears the plane's bit, so the old colour is
// replaced completely. Points off the screen are dropped here, which lets callers pass unclipped
// coordinates. For x = 10 the byte is the second of the row (10 / 8 = 1) and the bit is 0x80 >> 2
// = 0x20.
void plot(int x, int y, int colour) {
  if (x < 0 || x > maxX || y < 0 || y > maxY) return;
  VideoMemory& v = machine().video;
  const std::size_t offset = static_cast<std::size_t>(y * VideoMemory::bytesPerRow + x / 8);
  const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
  for (int plane = 0; plane < 4; ++plane) {
    auto& byte = v.planes[static_cast<std::size_t>(plane)][offset];
    byte = (colour & (1 << plane)) ? static_cast<std::uint8_t>(byte | bit) : static_cast<std::uint8_t>(byte & ~bit);
  }
}

// The pattern is anchored to the screen and not to the shape, so fills that touch join without a
// seam. A clear pattern bit gives colour 0 instead of leaving the pixel alone, so a fill covers
// what was there. With ltSlash at (15, 0) the row is 0x01 and 15 & 7 = 7 selects bit 0x01, which
// gives the fill colour.
int fillColourAt(int x, int y) {
  const auto& rows = fillPatterns[static_cast<int>(state().pattern)];
  return (rows[y & 7] & (0x80 >> (x & 7))) ? state().fillColour : 0;
}

void fillPixel(int x, int y) { plot(x, y, fillColourAt(x, y)); }

// Bresenham's line in integers, with both end points drawn; equal end points give one pixel. dy is
// kept negative so that one error term serves all slopes. From (0, 0) to (3, 1), dx = 3, dy = -1
// and the error starts at 2, which plots (0, 0), (1, 0), (2, 1) and (3, 1).
void drawLine(int x1, int y1, int x2, int y2, int colour) {
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    plot(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    // Both tests below must see the error from before either step, so that x and y can move in the
    // same round on a diagonal.
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void outline(int left, int top, int right, int bottom) {
  drawLine(left, top, right, top, state().colour);
  drawLine(right, top, right, bottom, state().colour);
  drawLine(right, bottom, left, bottom, state().colour);
  drawLine(left, bottom, left, top, state().colour);
}

// Pre: left <= right, top <= bottom.
void fillBar(int left, int top, int right, int bottom) {
  // The loops are cut to the screen here, although plot clips too, so that a bar reaching far
  // outside costs no time for pixels nobody sees.
  for (int y = std::max(0, top); y <= std::min(maxY, bottom); ++y) {
    for (int x = std::max(0, left); x <= std::min(maxX, right); ++x) fillPixel(x, y);
  }
}

// The points of a circle outline, by the midpoint method, with a callback
// for each.
template <typename Plot>
void circlePoints(int radius, Plot&& plotPoint) {
  // Only one eighth of the circle is computed, until y passes x, and each point is mirrored into
  // the other seven. Radius 3 computes (3, 0), (3, 1) and (2, 2). Points on the axes and diagonals
  // reach the callback more than once, and radius 0 gives the centre eight times, so the callback
  // must tolerate repeats.
  int x = radius, y = 0, error = 1 - radius;
  while (x >= y) {
    for (const auto& [px, py] : {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}}) {
      plotPoint(px, py);
    }
    ++y;
    if (error < 0) {
      error += 2 * y + 1;
    } else {
      --x;
      error += 2 * (y - x) + 1;
    }
  }
}

// Angle of an offset from the centre, in degrees 0 to 360, counter-clockwise
// from 3 o'clock (screen y grows downwards).
double angleOf(int dx, int dy) {
  // atan2 returns -180 to 180, and the negative half is moved up by a full turn: straight down,
  // (0, 5), gives -90 and so 270. Straight left also works, because the negated zero gives -180,
  // which becomes 180.
  double a = std::atan2(-static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / pi;
  if (a < 0) a += 360.0;
  return a;
}

// An angle below the start is raised by a full turn so that it compares with an end beyond 360. In
// a slice from 350 to 380, 10 becomes 370 and is inside, while 30 becomes 390 and is outside.
bool angleWithin(double a, double start, double end) {
  // start in [0, 360), end in (start, start + 360]
  if (a < start) a += 360.0;
  // The small tolerance keeps pixels that lie exactly on the end radius inside in spite of
  // rounding.
  return a <= end + 1e-9;
}

// ---- text layout ----

struct Layout {
  double scaleX = 1, scaleY = 1;  // pixels per font unit (stroked) or per glyph pixel (bitmap)
  const fontdata::StrokeFont* font = nullptr;
};

Layout currentLayout() {
  Layout layout;
  const TextSettings& t = state().text;
  layout.font = strokeFont(t.font);
  if (!layout.font) {
    // setTextSettings stores a size unchecked, so it is limited here as well as in setTextStyle.
    const int size = std::clamp(t.size, 1, 10);
    layout.scaleX = layout.scaleY = size;
    return layout;
  }
  const DesignScale design = designScale(t.font);
  if (t.size == userCharSize) {
    // setUserCharSize refuses divisors below 1 but setTextSettings does not, so the maximum
    // prevents a division by zero. The triplex font with 3/2 across gets 0.88 * 3 / 2 = 1.32
    // pixels per unit.
    layout.scaleX = design.x * t.multX / std::max(1, t.divX);
    layout.scaleY = design.y * t.multY / std::max(1, t.divY);
  } else {
    const int size = std::clamp(t.size, 1, 10);
    layout.scaleX = design.x * size / 4.0;
    layout.scaleY = design.y * size / 4.0;
  }
  return layout;
}

// Advance of a text in font units (stroked) or glyph pixels (bitmap).
int advanceUnits(const Layout& layout, std::string_view text) {
  if (!layout.font) return 8 * static_cast<int>(text.size());
  int units = 0;
  for (char c : text) {
    // char may be signed, so without the cast a character code above 127 could become a negative
    // index.
    const auto& g = layout.font->glyphs[static_cast<std::uint8_t>(c)];
    units += g.right - g.left;
  }
  return units;
}

// The units are summed first and rounded once, so rounding errors do not add up from glyph to
// glyph.
int lengthPixels(const Layout& layout, std::string_view text) {
  return static_cast<int>(std::lround(advanceUnits(layout, text) * layout.scaleX));
}

int heightPixels(const Layout& layout) {
  if (!layout.font) return static_cast<int>(8 * layout.scaleY);
  // Both the top of the highest and the bottom of the lowest stroke are pixels.
  return static_cast<int>(std::lround((layout.font->ascent + layout.font->descent) * layout.scaleY)) + 1;
}

// Where the text's box starts: for horizontal text its left and top edge,
// for vertical text its left edge and its bottom (where the text begins).
struct Placement {
  int along;   // x of the start (horizontal) or y of the start (vertical)
  int across;  // top (horizontal) or left (vertical) of the box
};

// The horizontal justification shifts along the writing direction and the vertical one across it,
// also for vertical text. A text 80 long and 8 high, centred on (320, 240), starts at along 280,
// across 236 when horizontal. When vertical it starts at along 240 + 40 = 280, across 320 - 4 =
// 316; the shift is added there because the text runs up, towards smaller y.
Placement place(int x, int y, int length, int height) {
  const TextSettings& t = state().text;
  const int hShift = t.horizontal == HorizontalJustify::left     ? 0
                     : t.horizontal == HorizontalJustify::centre ? length / 2
                                                                 : length;
  const int vShift = t.vertical == VerticalJustify::top      ? 0
                     : t.vertical == VerticalJustify::centre ? height / 2
                                                             : height;
  if (t.direction == TextDirection::horizontal) return {x - hShift, y - vShift};
  // Reading upwards the text starts at its bottom, and the glyphs' tops point
  // left: "top" puts their tops on x, "bottom" their bottoms.
  return {y + hShift, x - vShift};
}

// Maps a point of the text (u along the text from its start, v across it
// from the box's top edge) to the screen.
struct Mapper {
  bool vertical;
  Placement at;
  void point(double u, double v, int& x, int& y) const {
    if (!vertical) {
      x = at.along + static_cast<int>(std::lround(u));
      y = at.across + static_cast<int>(std::lround(v));
    } else {
      // A quarter turn counter-clockwise: the text's length runs up the screen and its height to
      // the right. With along 280 and across 316, the point u = 5, v = 2 lands on (318, 275).
      x = at.across + static_cast<int>(std::lround(v));
      y = at.along - static_cast<int>(std::lround(u));
    }
  }
};

TextBox boxOf(const Placement& at, int length, int height) {
  // A stroke may end on the last glyph's right edge, one pixel past the length.
  if (state().text.direction == TextDirection::horizontal) {
    return {at.along, at.across, at.along + length, at.across + std::max(0, height - 1)};
  }
  return {at.across, at.along - length, at.across + std::max(0, height - 1), at.along};
}

void drawText(int x, int y, std::string_view text) {
  const Layout layout = currentLayout();
  const int length = lengthPixels(layout, text);
  const int height = heightPixels(layout);
  const Placement at = place(x, y, length, height);
  // The record gets its own copy of the text and the settings, so later changes to either do not
  // alter what was recorded.
  record(RecordedText{x, y, std::string(text), state().text, state().colour, boxOf(at, length, height)});
  const Mapper map{state().text.direction == TextDirection::vertical, at};
  if (!layout.font) {
    const int size = static_cast<int>(layout.scaleX);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto& rows = fontdata::bitmapFont8x8[static_cast<std::uint8_t>(text[i])];
      for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
          // Clear glyph bits are skipped and not painted, so the background shows through the
          // text. Each set bit becomes a block of size by size pixels: column 3 of the second
          // character at size 2 starts at u = (8 + 3) * 2 = 22.
          if (!(rows[row] & (0x80 >> column))) continue;
          for (int by = 0; by < size; ++by) {
            for (int bx = 0; bx < size; ++bx) {
              int px, py;
              map.point(static_cast<double>((static_cast<int>(i) * 8 + column) * size + bx), row * size + by, px, py);
              plot(px, py, state().colour);
            }
          }
        }
      }
    }
    changed();
    return;
  }
  const fontdata::StrokeFont& font = *layout.font;
  // Vertex heights count from the baseline, negative upwards, while Mapper counts from the top of
  // the box. Adding the scaled ascent converts between them.
  const double baseline = font.ascent * layout.scaleY;
  // The pen stays in font units and is scaled only at each vertex, which matches lengthPixels and
  // keeps rounding from building up along the text.
  int penUnits = 0;
  for (char c : text) {
    const auto& g = font.glyphs[static_cast<std::uint8_t>(c)];
    // Vertices are stored as x, y pairs, so the glyph's first vertex index is doubled to reach its
    // bytes.
    const std::int8_t* v = font.vertices + 2 * g.first;
    bool haveLast = false;
    int lastX = 0, lastY = 0;
    for (int i = 0; i < g.count; ++i, v += 2) {
      // This marker takes up a whole pair and ends the stroke; the next vertex then starts a new
      // one without a line leading to it.
      if (v[0] == fontdata::penUp) {
        haveLast = false;
        continue;
      }
      int px, py;
      map.point((penUnits + v[0] - g.left) * layout.scaleX, baseline + v[1] * layout.scaleY, px, py);
      if (haveLast) drawLine(lastX, lastY, px, py, state().colour);
      // A glyph with a single vertex has no line to draw, so it is set as a dot.
      if (g.count == 1) plot(px, py, state().colour);
      lastX = px;
      lastY = py;
      haveLast = true;
    }
    penUnits += g.right - g.left;
  }
  changed();
}

}  // namespace

// ---- mode ----

void initGraph() {
  Machine& m = machine();
  m.mode = VideoMode::graphics;
  VideoMemory& v = m.video;
  v.mapMask = 0x0F;
  v.displayStart = 0;
  v.pendingDisplayStart = 0;
  v.screenEnabled = true;
  v.palette = defaultPalette;
  for (int reg = 0; reg < 256; ++reg) {
    // Registers 0 to 63 hold the 64 EGA colours: bits 0-2 give two thirds of
    // blue, green, red and bits 3-5 one third.
    auto component = [reg](int primaryBit, int secondaryBit) {
      // Both parts together give 42 + 21 = 63, the highest level. Register 20 has bits 2 and 4
      // set, which gives red 42, green 21 and blue 0: the brown of the default palette.
      return static_cast<std::uint8_t>(((reg >> primaryBit) & 1) * 42 + ((reg >> secondaryBit) & 1) * 21);
    };
    v.colourRegisters[static_cast<std::size_t>(reg)] =
        reg < 64 ? std::array<std::uint8_t, 3>{component(2, 5), component(1, 4), component(0, 3)}
                 : std::array<std::uint8_t, 3>{0, 0, 0};
  }
  state() = GraphicsSettings{};
  for (auto& plane : v.planes) plane.fill(0);
  m.drawing = GraphicsRecord{};
  changed();
}

void setGraphMode() { initGraph(); }

void closeGraph() {
  restoreTextMode();
  state() = GraphicsSettings{};
  machine().drawing = GraphicsRecord{};
}

void clearDevice() {
  for (auto& plane : machine().video.planes) plane.fill(0);
  // Only the shapes go. The picture flag of setScreenContent, the colours and the text settings
  // survive, unlike in initGraph, which replaces them all.
  machine().drawing.shapes.clear();
  state().x = 0;
  state().y = 0;
  changed();
}

void setScreenContent(ScreenContent content) { machine().drawing.picture = content == ScreenContent::picture; }

int getMaxX() { return maxX; }
int getMaxY() { return maxY; }

// ---- colours ----

void setColor(int colour) { state().colour = colour & 15; }
int getColor() { return state().colour; }

// An entry outside 0 to 15 is ignored, whereas the register number is cut to six bits, so 64
// becomes 0. Pixels hold palette entries, so the picture can change although no pixel is written;
// hence the call of changed().
void setPalette(int entry, int colourRegister) {
  if (entry < 0 || entry > 15) return;
  machine().video.palette[static_cast<std::size_t>(entry)] = static_cast<std::uint8_t>(colourRegister & 63);
  changed();
}

void setRGBPalette(int colourRegister, int red, int green, int blue) {
  if (colourRegister < 0 || colourRegister > 255) return;
  machine().video.colourRegisters[static_cast<std::size_t>(colourRegister)] = {
      static_cast<std::uint8_t>(red & 63), static_cast<std::uint8_t>(green & 63), static_cast<std::uint8_t>(blue & 63)};
  changed();
}

void setFillStyle(FillPattern pattern, int colour) {
  const int p = static_cast<int>(pattern);
  // An enum can hold a value outside its names after a cast. Such a pattern becomes solid, which
  // keeps fillColourAt's index inside the table of 12.
  state().pattern = p >= 0 && p < 12 ? pattern : FillPattern::solid;
  state().fillColour = colour & 15;
}

// ---- drawing ----

void putPixel(int x, int y, int colour) {
  record(RecordedPixel{x, y, colour & 15});
  plot(x, y, colour & 15);
  changed();
}

int getPixel(int x, int y) {
  if (x < 0 || x > maxX || y < 0 || y > maxY) return 0;
  return machine().video.pixel(x, y);
}

void line(int x1, int y1, int x2, int y2) {
  record(RecordedLine{x1, y1, x2, y2, state().colour});
  drawLine(x1, y1, x2, y2, state().colour);
  changed();
}

void moveTo(int x, int y) {
  state().x = x;
  state().y = y;
}

// line reads the old position, so the move has to come second. A position off the screen is kept
// as it is, since only the pixels are clipped.
void lineTo(int x, int y) {
  line(state().x, state().y, x, y);
  moveTo(x, y);
}

int getX() { return state().x; }
int getY() { return state().y; }

void rectangle(int left, int top, int right, int bottom) {
  record(RecordedRectangle{left, top, right, bottom, state().colour});
  outline(left, top, right, bottom);
  changed();
}

void circle(int x, int y, int radius) {
  if (radius < 0) return;
  record(RecordedCircle{x, y, radius, state().colour});
  circlePoints(radius, [&](int dx, int dy) { plot(x + dx, y + dy, state().colour); });
  changed();
}

void pieSlice(int x, int y, int startAngle, int endAngle, int radius) {
  if (radius < 0) return;
  record(RecordedPieSlice{x, y, startAngle, endAngle, radius, state().pattern, state().fillColour, state().colour});
  double start = std::fmod(static_cast<double>(startAngle), 360.0);
  if (start < 0) start += 360.0;
  double end;
  // This is tested on the angles as given, because the remainder would lose full turns: 0 to 450
  // would shrink to 0 to 90.
  if (endAngle - startAngle >= 360) {
    end = start + 360.0;
  } else {
    end = std::fmod(static_cast<double>(endAngle), 360.0);
    if (end < 0) end += 360.0;
    // The end must lie above the start for angleWithin. A slice from 300 to 30 becomes 300 to 390,
    // and equal angles become a full turn, which then counts as the whole disc.
    if (end <= start) end += 360.0;
  }
  const bool whole = end - start >= 360.0;
  // The inside: every pixel of the disc whose direction lies in the slice.
  const double reach = (radius + 0.5) * (radius + 0.5);
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      // The extra half pixel in reach lets the filling meet the outline. With radius 3 the limit
      // is 12.25, so offset (3, 1) with 10 is inside and (3, 2) with 13 is not.
      if (dx * dx + dy * dy > reach) continue;
      // The centre has no direction of its own, so it belongs to every slice.
      if (!whole && (dx != 0 || dy != 0) && !angleWithin(angleOf(dx, dy), start, end)) continue;
      fillPixel(x + dx, y + dy);
    }
  }
  // The outline: the arc and, unless the slice is the whole disc, both radii.
  circlePoints(radius, [&](int dx, int dy) {
    // Drawn after the filling so that the outline's colour replaces the pattern along the edge.
    if (whole || angleWithin(angleOf(dx, dy), start, end)) plot(x + dx, y + dy, state().colour);
  });
  if (!whole) {
    for (const double a : {start, end}) {
      const double radians = a * pi / 180.0;
      drawLine(x, y, x + static_cast<int>(std::lround(radius * std::cos(radians))),
               y - static_cast<int>(std::lround(radius * std::sin(radians))), state().colour);
    }
  }
  changed();
}

void floodFill(int x, int y, int borderColour) {
  borderColour &= 15;
  // Leaving before record keeps a fill that changes nothing out of the drawing.
  if (x < 0 || x > maxX || y < 0 || y > maxY || getPixel(x, y) == borderColour) return;
  record(RecordedFloodFill{x, y, borderColour, state().pattern, state().fillColour});
  // Scanline fill over the pixels that are not of the border colour; the
  // visited map keeps patterned fills from being refilled.
  std::vector<std::uint8_t> visited(static_cast<std::size_t>((maxX + 1) * (maxY + 1)), 0);
  auto seen = [&](int px, int py) -> std::uint8_t& { return visited[static_cast<std::size_t>(py * (maxX + 1) + px)]; };
  auto open = [&](int px, int py) { return !seen(px, py) && getPixel(px, py) != borderColour; };
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    auto [sx, sy] = seeds.back();
    seeds.pop_back();
    // The same run can be queued from the row above and the row below, so a seed may already be
    // covered when its turn comes.
    if (!open(sx, sy)) continue;
    int left = sx, right = sx;
    while (left > 0 && open(left - 1, sy)) --left;
    while (right < maxX && open(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) seen(px, sy) = 1;
    for (const int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny > maxY) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool o = open(px, ny);
        // Each open run in the neighbouring row gets one seed, at its first pixel within the span.
        // If 2 to 4 and 7 to 9 are open, the seeds are 2 and 7; when taken up, each widens to its
        // full run, even past this span.
        if (o && !inRun) seeds.emplace_back(px, ny);
        inRun = o;
      }
    }
  }
  // Painting waits until the search is over, because open reads the pixels on the screen. Painted
  // earlier, a fill colour equal to the border colour would act as a new border.
  for (int py = 0; py <= maxY; ++py) {
    for (int px = 0; px <= maxX; ++px) {
      if (seen(px, py)) fillPixel(px, py);
    }
  }
  changed();
}

void bar(int left, int top, int right, int bottom) {
  // The corners may come in any order; they are sorted before recording so that the record and
  // fillBar both get left <= right and top <= bottom.
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  record(RecordedBar{left, top, right, bottom, state().pattern, state().fillColour});
  fillBar(left, top, right, bottom);
  changed();
}

int bar3dDepthX(int depth) { return depth; }
// Integer division drops the fraction: depth 10 gives 7.
int bar3dDepthY(int depth) { return depth * 3 / 4; }

void bar3d(int left, int top, int right, int bottom, int depth, bool top3d) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  record(
      RecordedBar{left, top, right, bottom, state().pattern, state().fillColour, true, state().colour, depth, top3d});
  // The front is filled before it is outlined, since the filling covers the edge pixels too.
  fillBar(left, top, right, bottom);
  outline(left, top, right, bottom);
  const int dx = bar3dDepthX(depth), dy = bar3dDepthY(depth);
  // With depth 0 the side would fall onto the front's right edge, which is already drawn.
  if (depth != 0) {
    drawLine(right, bottom, right + dx, bottom - dy, state().colour);
    drawLine(right + dx, bottom - dy, right + dx, top - dy, state().colour);
    if (top3d) {
      drawLine(right, top, right + dx, top - dy, state().colour);
      drawLine(left, top, left + dx, top - dy, state().colour);
      drawLine(left + dx, top - dy, right + dx, top - dy, state().colour);
    }
  }
  changed();
}

void getAspectRatio(int& xAspect, int& yAspect) {
  xAspect = 10000;
  yAspect = 10000;
}

// ---- text ----

void setTextStyle(Font font, TextDirection direction, int size) {
  const int f = static_cast<int>(font);
  state().text.font = f >= 0 && f <= 4 ? font : Font::bitmap;
  state().text.direction = direction == TextDirection::vertical ? direction : TextDirection::horizontal;
  // The lower limit is 0 and not 1 because 0 is userCharSize for the stroked fonts. The bitmap
  // font has no user size, so the next line turns 0 into 1 for it.
  state().text.size = std::clamp(size, 0, 10);
  if (state().text.font == Font::bitmap && state().text.size == 0) state().text.size = 1;
}

void setUserCharSize(int multX, int divX, int multY, int divY) {
  // One factor below 1 rejects the whole call, and all four earlier factors stay in force.
  if (multX <= 0 || divX <= 0 || multY <= 0 || divY <= 0) return;
  state().text.multX = multX;
  state().text.divX = divX;
  state().text.multY = multY;
  state().text.divY = divY;
}

void setTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
  const int h = static_cast<int>(horizontal), v = static_cast<int>(vertical);
  // Each direction is checked by itself, so a bad value for one leaves that setting alone while
  // the other still takes effect.
  if (h >= 0 && h <= 2) state().text.horizontal = horizontal;
  if (v >= 0 && v <= 2) state().text.vertical = vertical;
}

TextSettings getTextSettings() { return state().text; }
void setTextSettings(const TextSettings& settings) { state().text = settings; }

void outTextXY(int x, int y, std::string_view text) { drawText(x, y, text); }

void outText(std::string_view text) {
  drawText(state().x, state().y, text);
  if (state().text.direction == TextDirection::horizontal && state().text.horizontal == HorizontalJustify::left) {
    // This is the same rounded length that drawText used to place the text, so a following outText
    // starts where this one ended.
    state().x += textWidth(text);
  }
}

int textWidth(std::string_view text) { return lengthPixels(currentLayout(), text); }
// The height depends on the font and size alone, so an empty text has the full height but width 0.
int textHeight(std::string_view) { return heightPixels(currentLayout()); }

TextBox textBox(int x, int y, std::string_view text) {
  // These steps mirror the start of drawText and have to change together with it, or the box no
  // longer matches the drawn text.
  const Layout layout = currentLayout();
  const int length = lengthPixels(layout, text);
  const int height = heightPixels(layout);
  return boxOf(place(x, y, length, height), length, height);
}

}  // namespace platform
