/*
 * Paints the title scene as 640 x 480 colour numbers from 0 to 15 and hands them back together
 * with the palette that gives them meaning. The drawing functions share one pixel buffer and
 * simply overwrite what is there, so their order is the depth order: sky, land, temple, plants,
 * scroll, lettering. Shapes come down to rectangles, polygons, ellipses and round-pen lines, with
 * dithering to suggest shades the sixteen colours lack. The font is read before anything is
 * painted, and if that fails the result is an empty picture.
 */
#include "titlepicture/scene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "hershey.h"

namespace titlepicture {

namespace {

// Colour numbers of the picture's own palette.
constexpr std::uint8_t black = 0;
constexpr std::uint8_t nightSky = 1;
constexpr std::uint8_t eveningSky = 2;
constexpr std::uint8_t paleSky = 3;
constexpr std::uint8_t glow = 4;
constexpr std::uint8_t marbleShadow = 5;
constexpr std::uint8_t marble = 6;
constexpr std::uint8_t marbleLight = 7;
constexpr std::uint8_t darkGreen = 8;
constexpr std::uint8_t green = 9;
constexpr std::uint8_t lightGreen = 10;
constexpr std::uint8_t papyrus = 11;
constexpr std::uint8_t papyrusShadow = 12;
constexpr std::uint8_t ink = 13;
constexpr std::uint8_t gold = 14;
constexpr std::uint8_t white = 15;

// The position of a row is its colour number, so the rows must stay in the order of the constants
// above. Each row is red, green, blue.
constexpr Palette picturePalette = {{
    {0, 0, 0},
    {18, 22, 70},
    {44, 66, 142},
    {104, 136, 200},
    {238, 170, 104},
    {112, 106, 100},
    {176, 170, 156},
    {236, 230, 212},
    {26, 74, 34},
    {58, 132, 54},
    {132, 190, 84},
    {230, 208, 150},
    {172, 132, 78},
    {126, 22, 26},
    {236, 196, 52},
    {255, 255, 255},
}};

constexpr double pi = 3.14159265358979323846;

// The picture as one byte per pixel, row by row, black at first. Writing through set is clipped to
// the canvas, so shapes may stick out over its edges.
class Canvas {
 public:
  Canvas() : pixels_(static_cast<std::size_t>(width * height), black) {}

  void set(int x, int y, std::uint8_t colour) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels_[static_cast<std::size_t>(y * width + x)] = colour;
  }
  // Unlike set, this has no bounds check: the caller must pass a position on the canvas.
  std::uint8_t get(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width + x)]; }

  // Ordered dithering between two colours: t from 0 (all a) to 1 (all b).
  static std::uint8_t dither(int x, int y, std::uint8_t a, std::uint8_t b, double t) {
    // The sixteen thresholds run from 0.5/16 to 15.5/16, so t = 0 gives only a and t = 1 only b.
    // At t = 0.5 the entries 0 to 7 lie below it, and half of each 4 x 4 tile becomes b. The tile
    // is tied to canvas coordinates, so the patterns of adjoining areas line up.
    static constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const double threshold = (bayer[y & 3][x & 3] + 0.5) / 16.0;
    return t > threshold ? b : a;
  }

  // Both corners belong to the rectangle: 10 to 12 is three pixels wide. Clipping comes before
  // painting, so paint sees only positions on the canvas.
  void fillRect(int x0, int y0, int x1, int y1, const std::function<std::uint8_t(int, int)>& paint) {
    for (int y = std::max(0, y0); y <= std::min(height - 1, y1); ++y) {
      for (int x = std::max(0, x0); x <= std::min(width - 1, x1); ++x) set(x, y, paint(x, y));
    }
  }
  void fillRect(int x0, int y0, int x1, int y1, std::uint8_t colour) {
    fillRect(x0, y0, x1, y1, [colour](int, int) { return colour; });
  }

  // Even-odd scanline fill of a polygon, sampled at pixel centres.
  void fillPolygon(const std::vector<std::pair<double, double>>& points,
                   const std::function<std::uint8_t(int, int)>& paint) {
    // Starting with the limits reversed makes an empty point list paint nothing, as the row loop
    // then ends before it begins.
    double top = height, bottom = 0;
    for (const auto& p : points) {
      top = std::min(top, p.second);
      bottom = std::max(bottom, p.second);
    }
    for (int y = std::max(0, static_cast<int>(std::floor(top))); y <= std::min(height - 1, static_cast<int>(bottom));
         ++y) {
      const double sy = y + 0.5;
      std::vector<double> xs;
      for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& a = points[i];
        const auto& b = points[(i + 1) % points.size()];
        // Each edge includes its upper end but not its lower one, so a corner lying exactly on the
        // sample line is not counted twice where one edge continues the other. Horizontal edges
        // never match, which also keeps the division below from dividing by zero.
        if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy)) {
          xs.push_back(a.first + (sy - a.second) * (b.first - a.first) / (b.second - a.second));
        }
      }
      std::sort(xs.begin(), xs.end());
      for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
        // A pixel belongs to the span if its centre does, left end included, right end not.
        // Crossings at 10.2 and 13.5 paint 10 to 12, and a neighbour starting at 13.5 begins with
        // 13, so shapes sharing an edge neither overlap nor leave a gap. Here paint may be called
        // for x outside the canvas; set then drops the result.
        for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x + 0.5 < xs[i + 1]; ++x) set(x, y, paint(x, y));
      }
    }
  }
  void fillPolygon(const std::vector<std::pair<double, double>>& points, std::uint8_t colour) {
    fillPolygon(points, [colour](int, int) { return colour; });
  }

  // A filled ellipse turned by angle (radians).
  void fillEllipse(double cx, double cy, double rx, double ry, double angle, std::uint8_t colour) {
    const double c = std::cos(angle), s = std::sin(angle);
    // The larger radius bounds the ellipse at every angle, so this square is big enough however it
    // is turned.
    const int reach = static_cast<int>(std::max(rx, ry)) + 1;
    for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y) {
      for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        // Turns the offset back by the angle into the ellipse's own axes and scales it to a unit
        // circle. Both radii must be non-zero. As y grows downwards, a positive angle turns
        // clockwise on the screen.
        const double u = (dx * c + dy * s) / rx, v = (-dx * s + dy * c) / ry;
        if (u * u + v * v <= 1.0) set(x, y, colour);
      }
    }
  }

  // A line drawn with a round pen of the given radius.
  void penLine(double x0, double y0, double x1, double y1, double radius, std::uint8_t colour) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    // Discs about half a pixel apart merge into a line: length 10 gives 20 steps and 21 discs. The
    // minimum of one step keeps a line of no length from dividing by zero; it becomes a dot.
    const int steps = std::max(1, static_cast<int>(length * 2));
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, colour);
    }
  }

  void disc(double cx, double cy, double radius, std::uint8_t colour) {
    const int r = static_cast<int>(radius) + 1;
    for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y) {
      for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        if (dx * dx + dy * dy <= radius * radius) set(x, y, colour);
      }
    }
  }

  // Moves the pixels out instead of copying them, so this must be the last use of the canvas.
  std::vector<std::uint8_t> take() { return std::move(pixels_); }

 private:
  std::vector<std::uint8_t> pixels_;
};

// A pseudo-random sequence of its own, so the picture is the same on every build.
struct Sequence {
  std::uint32_t state = 20260914u;
  double next() {
    // The unsigned product wraps at 32 bits, which is part of the generator. Dropping the low
    // eight bits, the least random ones, leaves 24, and dividing by 2 to the 24th gives a value
    // from 0 up to but not including 1.
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  }
};

void drawSky(Canvas& canvas) {
  // Night blue at the top through evening blue to the glow over the horizon.
  static constexpr std::uint8_t bands[] = {nightSky, eveningSky, paleSky, glow};
  constexpr int horizon = 330;
  canvas.fillRect(0, 0, width - 1, horizon, [](int x, int y) {
    // t runs from 0 to 3 down the sky, its whole part choosing the band and its fraction the mix
    // with the next. At y = 165 it is about 1.22: evening sky with some 22 percent pale sky.
    const double t = std::pow(static_cast<double>(y) / horizon, 1.3) * 3.0;
    // On the last row t is 3; the limit keeps band + 1 inside the four entries, and the fraction
    // of 1 then gives pure glow.
    const int band = std::min(2, static_cast<int>(t));
    return Canvas::dither(x, y, bands[band], bands[band + 1], t - band);
  });
  Sequence random;
  for (int i = 0; i < 90; ++i) {
    const int x = static_cast<int>(random.next() * width);
    // Multiplying two random values crowds the stars towards the top; they stay above row 150.
    const int y = static_cast<int>(random.next() * random.next() * 150);
    // Stars replace only night-blue pixels. The colour draws a random number only when that test
    // holds, so a change to the sky also moves the stars that follow.
    if (canvas.get(x, y) == nightSky) canvas.set(x, y, random.next() < 0.3 ? gold : white);
  }
}

void drawLandscape(Canvas& canvas) {
  // Distant hills, then the meadow in front of the temple.
  std::vector<std::pair<double, double>> hills{{0, 480}};
  for (int x = 0; x <= width; x += 4) {
    // The three waves add up to at most 34, so the ridge stays between y = 266 and 334.
    const double y = 300 - 18 * std::sin(x / 97.0) - 10 * std::sin(x / 41.0 + 1.3) - 6 * std::sin(x / 17.0);
    hills.emplace_back(x, y);
  }
  hills.emplace_back(width, 480);
  canvas.fillPolygon(hills,
                     [](int x, int y) { return Canvas::dither(x, y, darkGreen, nightSky, y < 300 ? 0.35 : 0.15); });
  // The meadow overlaps the last sky rows and covers the foot of the hills, so no black remains
  // where the ridge dips below the sky's end at 330.
  canvas.fillRect(0, 326, width - 1, height - 1, [](int x, int y) {
    const double t = std::min(1.0, (y - 326) / 120.0);
    return Canvas::dither(x, y, darkGreen, green, t * 0.8);
  });
}

void drawColumn(Canvas& canvas, int centre, int top, int bottom) {
  constexpr int half = 14;
  // Base and capital a little wider than the shaft.
  canvas.fillRect(centre - 19, bottom - 7, centre + 19, bottom, marble);
  canvas.fillRect(centre - 19, bottom - 7, centre + 19, bottom - 6, marbleLight);
  canvas.fillRect(centre - 17, bottom - 12, centre + 17, bottom - 8, marbleLight);
  canvas.fillRect(centre - 22, top, centre + 22, top + 5, marbleLight);
  canvas.fillRect(centre - 22, top + 5, centre + 22, top + 6, marbleShadow);
  canvas.fillPolygon({{centre - 20.0, top + 7.0},
                      {centre + 20.0, top + 7.0},
                      {centre + 15.0, top + 14.0},
                      {centre - 15.0, top + 14.0}},
                     marble);
  // The shaft, lit from the left, with flutes.
  canvas.fillRect(centre - half, top + 14, centre + half, bottom - 13, [&](int x, int y) {
    const double t = static_cast<double>(x - (centre - half)) / (2 * half);
    // Every fifth column of the shaft is a flute. Offsets 4, 9 and 14 are on the lit side and get
    // plain marble, 19 and 24 get shadow.
    if ((x - centre + half) % 5 == 4) return t < 0.55 ? marble : marbleShadow;
    if (t < 0.45) return Canvas::dither(x, y, marbleLight, marble, t / 0.45 * 0.6);
    return Canvas::dither(x, y, marble, marbleShadow, (t - 0.45) / 0.55);
  });
}

void drawTemple(Canvas& canvas) {
  constexpr int centre = 320;
  // Three steps.
  for (int step = 0; step < 3; ++step) {
    // Each step is 12 rows high and 12 pixels narrower on either side than the one below. The tops
    // are 318, 306 and 294, so the columns ending at 293 stand on the uppermost.
    const int halfWidth = 210 - step * 12;
    const int top = 318 - step * 12;
    canvas.fillRect(centre - halfWidth, top, centre + halfWidth, top + 11, marble);
    canvas.fillRect(centre - halfWidth, top, centre + halfWidth, top + 2, marbleLight);
    canvas.fillRect(centre - halfWidth, top + 10, centre + halfWidth, top + 11, marbleShadow);
  }
  // The dark hall behind the columns.
  canvas.fillRect(centre - 170, 142, centre + 170, 293,
                  [](int x, int y) { return Canvas::dither(x, y, black, marbleShadow, 0.25 + (y - 142) / 600.0); });
  // Centres from 170 to 470 lie evenly about 320. The columns must follow the hall, which would
  // otherwise cover them.
  for (int i = 0; i < 6; ++i) drawColumn(canvas, 170 + i * 60, 142, 293);
  // Architrave, frieze with triglyphs, cornice.
  canvas.fillRect(centre - 190, 122, centre + 190, 141, marble);
  canvas.fillRect(centre - 190, 122, centre + 190, 123, marbleLight);
  canvas.fillRect(centre - 190, 132, centre + 190, 132, marbleShadow);
  canvas.fillRect(centre - 190, 104, centre + 190, 121, marbleLight);
  // Thirteen triglyphs, the first at 134 and the last at 494, each twelve pixels wide with two
  // grooves.
  for (int x = centre - 186; x < centre + 186; x += 30) {
    canvas.fillRect(x, 106, x + 11, 120, marble);
    canvas.fillRect(x + 3, 106, x + 3, 120, marbleShadow);
    canvas.fillRect(x + 8, 106, x + 8, 120, marbleShadow);
  }
  canvas.fillRect(centre - 200, 96, centre + 200, 103, marbleLight);
  canvas.fillRect(centre - 200, 103, centre + 200, 103, marbleShadow);
  // The pediment with its tympanum.
  canvas.fillPolygon({{centre - 206.0, 96.0}, {centre + 206.0, 96.0}, {static_cast<double>(centre), 34.0}},
                     marbleLight);
  // The smaller triangle leaves a light rim of the first one standing as the sloping cornice.
  canvas.fillPolygon({{centre - 178.0, 92.0}, {centre + 178.0, 92.0}, {static_cast<double>(centre), 45.0}}, marble);
  canvas.fillPolygon({{centre - 178.0, 92.0}, {centre + 178.0, 92.0}, {centre + 170.0, 90.0}, {centre - 170.0, 90.0}},
                     marbleShadow);
}

// A laurel branch along a curve from (x0, y0): leaves in pairs.
void drawLaurelBranch(Canvas& canvas, double x0, double y0, double direction, double bend, int leaves, double size) {
  double x = x0, y = y0, angle = direction;
  // Each round advances the stem by 1.1 times size, sets one leaf on either side of the new end
  // and then turns by bend. With y growing downwards, a direction near -pi / 2 points up.
  for (int i = 0; i < leaves; ++i) {
    const double nx = x + std::cos(angle) * size * 1.1, ny = y + std::sin(angle) * size * 1.1;
    canvas.penLine(x, y, nx, ny, 1.2, darkGreen);
    for (int side = -1; side <= 1; side += 2) {
      const double leafAngle = angle + side * 0.75;
      const double lx = nx + std::cos(leafAngle) * size * 0.8, ly = ny + std::sin(leafAngle) * size * 0.8;
      // Light leaves alternate between the sides: one at i = 1 on side -1, one at i = 2 on side 1,
      // none at i = 3, and so on.
      canvas.fillEllipse(lx, ly, size * 0.9, size * 0.36, leafAngle, (i + side) % 3 == 0 ? lightGreen : green);
      canvas.penLine(nx, ny, lx + std::cos(leafAngle) * size * 0.5, ly + std::sin(leafAngle) * size * 0.5, 0.5,
                     darkGreen);
    }
    x = nx;
    y = ny;
    angle += bend;
  }
  // A single leaf closes the tip, following the direction after the last bend.
  canvas.fillEllipse(x + std::cos(angle) * size * 0.7, y + std::sin(angle) * size * 0.7, size * 0.85, size * 0.34,
                     angle, lightGreen);
}

// A small golden wreath in the tympanum.
void drawWreath(Canvas& canvas, double cx, double cy, double radius) {
  for (int i = 0; i < 18; ++i) {
    if (i == 4 || i == 5) continue;  // open at the bottom, where the ribbon ties it
    const double a = pi / 2 + (i + 0.5) * 2 * pi / 18;
    const double x = cx + std::cos(a) * radius, y = cy + std::sin(a) * radius;
    // a + pi / 2 lies along the circle; the extra 0.5 tilts the leaf so that one end points
    // inwards.
    canvas.fillEllipse(x, y, radius * 0.42, radius * 0.17, a + pi / 2 + 0.5, gold);
  }
  canvas.penLine(cx - 3, cy + radius, cx + 3, cy + radius + 4, 1.0, ink);
  canvas.penLine(cx + 3, cy + radius, cx - 3, cy + radius + 4, 1.0, ink);
}

void drawScroll(Canvas& canvas) {
  constexpr int left = 96, right = 544, top = 370, bottom = 458;
  // The sheet, darker towards its upper and lower edge.
  canvas.fillRect(left, top, right, bottom, [](int x, int y) {
    // 0 at the edge, 0.5 six rows in and 1 from the twelfth row on, where the sheet becomes plain
    // papyrus.
    const double edge = std::min(y - top, bottom - y) / 12.0;
    return edge < 1.0 ? Canvas::dither(x, y, papyrusShadow, papyrus, edge) : papyrus;
  });
  canvas.fillRect(left, top, right, top, papyrusShadow);
  canvas.fillRect(left, bottom, right, bottom, papyrusShadow);
  // The rolled ends: cylinders with a spiral face.
  for (const int cx : {left - 6, right + 6}) {
    // Painted after the sheet, each roll hides its outermost nine columns, so the sheet seems to
    // run into it.
    canvas.fillRect(cx - 14, top - 10, cx + 14, bottom + 10, [cx](int x, int y) {
      const double t = (x - (cx - 14)) / 28.0;
      return t < 0.35 ? Canvas::dither(x, y, papyrus, papyrusShadow, t / 0.35 * 0.5)
                      : Canvas::dither(x, y, papyrusShadow, ink, (t - 0.35) * 0.5);
    });
    // The ellipses go from large to small, as each covers the middle of the one before.
    canvas.fillEllipse(cx, top - 10, 14, 5, 0, papyrus);
    canvas.fillEllipse(cx, top - 10, 9, 3, 0, papyrusShadow);
    canvas.fillEllipse(cx, top - 10, 4, 1.5, 0, ink);
    canvas.fillEllipse(cx, bottom + 10, 14, 5, 0, papyrusShadow);
  }
}

// Letters a text with the Hershey font, centred on x, baseline at y, with a
// round pen; the shadow pass first, then the ink.
void letter(Canvas& canvas, const std::vector<hershey::Glyph>& font, const std::string& text, double centreX,
            double baseline, double scale, double pen, std::uint8_t colour, std::uint8_t shadow) {
  // The width must be known before drawing to centre the text. Characters must lie between 32 and
  // 126, since they index the font's 95 glyphs directly.
  double total = 0;
  for (char c : text) {
    const auto& g = font[static_cast<std::size_t>(c - 32)];
    total += (g.right - g.left) * scale;
  }
  // The whole text is drawn once per pass, so that no letter's shadow falls on the ink of its
  // neighbour.
  for (int pass = 0; pass < 2; ++pass) {
    const double offset = pass == 0 ? 2.0 : 0.0;
    double x = centreX - total / 2;
    for (char c : text) {
      const auto& g = font[static_cast<std::size_t>(c - 32)];
      for (const auto& stroke : g.strokes) {
        // Joins neighbouring points; a stroke of a single point leaves no mark.
        for (std::size_t i = 0; i + 1 < stroke.size(); ++i) {
          // Hershey baselines lie at y = 9.
          canvas.penLine(x + (stroke[i].x - g.left) * scale + offset, baseline + (stroke[i].y - 9) * scale + offset,
                         x + (stroke[i + 1].x - g.left) * scale + offset,
                         baseline + (stroke[i + 1].y - 9) * scale + offset, pen, pass == 0 ? shadow : colour);
        }
      }
      x += (g.right - g.left) * scale;
    }
  }
}

}  // namespace

// Callers recognise a failed font by the empty pixels, whose palette is then all zero.
Picture drawTitleScene(const std::string& fontPath) {
  const auto font = hershey::readFont(fontPath);
  if (font.empty()) return {};
  Canvas canvas;
  drawSky(canvas);
  drawLandscape(canvas);
  drawTemple(canvas);
  drawWreath(canvas, 320, 68, 14);
  drawLaurelBranch(canvas, 34, 478, -1.42, 0.07, 10, 10);
  // Nearly the mirror image of the branch before: 34 + 606 is the picture's width, the directions
  // add up to about -pi and the bend changes sign.
  drawLaurelBranch(canvas, 606, 478, -1.72, -0.07, 10, 10);
  drawScroll(canvas);
  // At this scale a vertex at y = -12 lands at 436 - 21 * 2.25 = 388.75, inside the sheet that
  // begins at 370.
  letter(canvas, font, "Linguatrix", 320, 436, 2.25, 1.6, ink, papyrusShadow);
  return Picture{canvas.take(), picturePalette};
}

}  // namespace titlepicture
