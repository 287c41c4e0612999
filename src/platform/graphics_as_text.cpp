#include "internal/graphics_as_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <type_traits>

namespace platform {

namespace {

constexpr double widthPx = VideoMemory::width;
constexpr double heightPx = VideoMemory::height;

// ---- laying the texts out on one axis ----

// What a text takes on one axis: length cells from the value of its anchor
// plus offset.
struct Span {
  std::size_t anchor = 0;
  int offset = 0;
  int length = 1;
  bool active = true;  // false: not on this axis
};

// Span "before" ends at least gap cells before span "after" begins.
struct Order {
  std::size_t before = 0;
  std::size_t after = 0;
};

// The cell value of each anchor (anchors ascending in pixels): each as near
// its target as the orders, the edges (0 to limit) and the anchors' order
// allow. A forward pass moves anchors up for the orders and the lower edge,
// a backward pass down for the upper edge, each no further than it must.
std::vector<int> solveAxis(std::vector<int> value, const std::vector<Span>& spans, const std::vector<Order>& orders,
                           int gap, int limit) {
  const std::size_t n = value.size();
  std::vector<int> lowest(n, -(1 << 20)), highest(n, 1 << 20);
  for (const Span& s : spans) {
    if (!s.active) continue;
    lowest[s.anchor] = std::max(lowest[s.anchor], -s.offset);
    highest[s.anchor] = std::min(highest[s.anchor], limit - s.offset - s.length);
  }
  std::vector<std::vector<const Order*>> into(n), outOf(n);
  for (const Order& o : orders) {
    const Span& a = spans[o.before];
    const Span& b = spans[o.after];
    if (!a.active || !b.active || a.anchor == b.anchor) continue;  // they stand or fall together
    into[b.anchor].push_back(&o);
    outOf[a.anchor].push_back(&o);
  }
  for (std::size_t k = 0; k < n; ++k) {
    int v = std::max(value[k], lowest[k]);
    if (k > 0) v = std::max(v, value[k - 1]);
    for (const Order* o : into[k]) {
      const Span& a = spans[o->before];
      const Span& b = spans[o->after];
      if (a.anchor < k) v = std::max(v, value[a.anchor] + a.offset + a.length + gap - b.offset);
    }
    value[k] = v;
  }
  for (std::size_t k = n; k-- > 0;) {
    int v = std::min(value[k], highest[k]);
    if (k + 1 < n) v = std::min(v, value[k + 1]);
    for (const Order* o : outOf[k]) {
      const Span& a = spans[o->before];
      const Span& b = spans[o->after];
      if (b.anchor > k) v = std::min(v, value[b.anchor] + b.offset - gap - a.offset - a.length);
    }
    // Where nothing fits, the start stays on the screen and the end is clipped.
    value[k] = std::max(v, lowest[k]);
  }
  return value;
}

// Anchors of one axis: distinct pixel positions, ascending.
class Anchors {
 public:
  void add(int px) { positions_.emplace(px, 0); }
  // Numbers the anchors in ascending order; call once, after every add.
  void number() {
    std::size_t i = 0;
    for (auto& [px, index] : positions_) index = i++;
  }
  std::size_t index(int px) const { return positions_.at(px); }
  std::vector<int> pixels() const {
    std::vector<int> out;
    for (const auto& entry : positions_) out.push_back(entry.first);
    return out;
  }
  std::size_t size() const { return positions_.size(); }

 private:
  std::map<int, std::size_t> positions_;
};

// A pixel coordinate to cells: the scale plus a shift that the laid-out
// texts give at their anchors, in between interpolated, beyond them kept.
class AxisMap {
 public:
  AxisMap(double cellsPerPixel, std::vector<std::pair<double, double>> shifts)
      : scale_(cellsPerPixel), shifts_(std::move(shifts)) {}
  double toCells(double px) const { return px * scale_ + shiftAt(px); }
  // The pixel coordinate that lands on a cell coordinate.
  double toPixels(double cells) const {
    double low = -8192, high = 8192;
    for (int i = 0; i < 40; ++i) {
      const double middle = (low + high) / 2;
      (toCells(middle) < cells ? low : high) = middle;
    }
    return (low + high) / 2;
  }

 private:
  double shiftAt(double px) const {
    if (shifts_.empty()) return 0;
    if (px <= shifts_.front().first) return shifts_.front().second;
    if (px >= shifts_.back().first) return shifts_.back().second;
    const auto next = std::upper_bound(shifts_.begin(), shifts_.end(), px,
                                       [](double p, const std::pair<double, double>& s) { return p < s.first; });
    const auto& [x1, s1] = *(next - 1);
    const auto& [x2, s2] = *next;
    return s1 + (s2 - s1) * (px - x1) / (x2 - x1);
  }

  double scale_;
  std::vector<std::pair<double, double>> shifts_;  // (pixel, cells), ascending
};

// A text of the record laid out in cells.
struct PlacedText {
  const RecordedText* text = nullptr;
  bool vertical = false;
  int length = 0;
  // Pixels relative to the origin.
  double xAnchorPx = 0, yAnchorPx = 0;
  double left = 0, right = 0, top = 0, bottom = 0;
  Span x, y;
  int column = 0;  // of its first cell, after the layout
  int row = 0;
};

int roundCells(double cells) { return static_cast<int>(std::lround(cells)); }
int floorCells(double cells) { return static_cast<int>(std::floor(cells)); }

struct Layout {
  std::vector<PlacedText> texts;
  AxisMap x{1, {}};
  AxisMap y{1, {}};
};

std::vector<PlacedText> textsOf(const GraphicsRecord& record, int originX, int originY) {
  std::vector<PlacedText> texts;
  for (const RecordedShape& shape : record.shapes) {
    const auto* t = std::get_if<RecordedText>(&shape);
    if (!t || t->text.empty()) continue;
    PlacedText p;
    p.text = t;
    p.vertical = t->settings.direction == TextDirection::vertical;
    p.length = static_cast<int>(std::min<std::size_t>(t->text.size(), 1000));
    p.left = t->box.left - originX;
    p.right = t->box.right - originX;
    p.top = t->box.top - originY;
    p.bottom = t->box.bottom - originY;
    if (p.vertical) {
      p.xAnchorPx = std::lround((p.left + p.right) / 2);
      p.yAnchorPx = std::lround((p.top + p.bottom) / 2);
      p.x = {0, 0, 1};
      p.y = {0, -(p.length / 2), p.length};
    } else {
      p.xAnchorPx = t->x - originX;
      p.yAnchorPx = t->y - originY;
      const HorizontalJustify h = t->settings.horizontal;
      const int offset = h == HorizontalJustify::left     ? 0
                         : h == HorizontalJustify::centre ? -(p.length / 2)
                                                          : -p.length;
      p.x = {0, offset, p.length};
      p.y = {0, 0, 1};
    }
    texts.push_back(p);
  }
  return texts;
}

// Rows: each text at the row of its pixels' middle (the mean over the texts
// of one anchor, so that a table row stays one row); texts of different
// anchors that would meet in one row move apart. A vertical text stands
// around the middle of its pixels, as far inside the screen as it fits, its
// end clipped where it does not. Returns the map that the graphics follow:
// the shifts of the rows of several texts.
AxisMap placeRows(std::vector<PlacedText>& texts, double sx, double sy, int rows) {
  Anchors anchors;
  for (const PlacedText& p : texts) {
    if (!p.vertical) anchors.add(static_cast<int>(p.yAnchorPx));
  }
  anchors.number();
  std::vector<double> middleSum(anchors.size(), 0);
  std::vector<int> middleCount(anchors.size(), 0);
  std::vector<Span> spans(texts.size(), Span{0, 0, 1, false});
  for (std::size_t i = 0; i < texts.size(); ++i) {
    PlacedText& p = texts[i];
    if (p.vertical) continue;
    p.y.anchor = anchors.index(static_cast<int>(p.yAnchorPx));
    spans[i] = p.y;
    middleSum[p.y.anchor] += (p.top + p.bottom) / 2;
    ++middleCount[p.y.anchor];
  }
  std::vector<int> target(anchors.size());
  for (std::size_t k = 0; k < target.size(); ++k) target[k] = floorCells(middleSum[k] / middleCount[k] * sy);
  auto idealColumns = [&](const PlacedText& p) {
    const int start = roundCells(p.xAnchorPx * sx) + p.x.offset;
    return std::pair{start, start + p.x.length};
  };
  std::vector<Order> orders;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = 0; j < texts.size(); ++j) {
      const PlacedText& a = texts[i];
      const PlacedText& b = texts[j];
      if (a.vertical || b.vertical || a.yAnchorPx >= b.yAnchorPx) continue;
      const auto [a0, a1] = idealColumns(a);
      const auto [b0, b1] = idealColumns(b);
      if (a0 <= b1 && b0 <= a1) orders.push_back({i, j});
    }
  }
  const std::vector<int> rowOf = solveAxis(target, spans, orders, 0, rows);
  for (PlacedText& p : texts) {
    p.row = p.vertical ? std::clamp(floorCells(p.yAnchorPx * sy) + p.y.offset, 0, std::max(0, rows - p.length))
                       : rowOf[p.y.anchor];
  }
  std::vector<std::pair<double, double>> shifts;
  const std::vector<int> pixels = anchors.pixels();
  for (std::size_t k = 0; k < pixels.size(); ++k) {
    if (middleCount[k] >= 2) shifts.emplace_back(pixels[k], rowOf[k] - target[k]);
  }
  return AxisMap(sy, shifts);
}

// Columns, once the rows are known. The texts of a column of a table (one
// anchor, several rows) are laid out first; the other texts follow the shift
// of the columns around them, then everything is laid out together, one
// blank at least between texts of one row. Returns the map that the graphics
// follow: the shifts of the columns.
AxisMap placeColumns(std::vector<PlacedText>& texts, double sx, int columns) {
  auto ordersOf = [&](const std::vector<std::size_t>& which) {
    std::vector<Order> orders;
    for (std::size_t i = 0; i < which.size(); ++i) {
      for (std::size_t j = 0; j < which.size(); ++j) {
        const PlacedText& a = texts[which[i]];
        const PlacedText& b = texts[which[j]];
        const bool shareRow = a.row < b.row + b.y.length && b.row < a.row + a.y.length;
        if (shareRow && a.right < b.left) orders.push_back({i, j});
      }
    }
    return orders;
  };
  Anchors anchors;
  for (const PlacedText& p : texts) anchors.add(static_cast<int>(p.xAnchorPx));
  anchors.number();
  const std::vector<int> pixels = anchors.pixels();
  std::vector<std::vector<int>> rowsAt(anchors.size());
  std::vector<int> target(anchors.size());
  for (PlacedText& p : texts) {
    p.x.anchor = anchors.index(static_cast<int>(p.xAnchorPx));
    if (!p.vertical) rowsAt[p.x.anchor].push_back(p.row);
    target[p.x.anchor] = p.vertical ? floorCells(p.xAnchorPx * sx) : roundCells(p.xAnchorPx * sx);
  }
  // The columns alone, on an axis of their own anchors.
  std::vector<std::size_t> columnIndex(anchors.size(), 0);
  std::vector<int> columnTarget;
  std::vector<int> columnPixels;
  for (std::size_t k = 0; k < anchors.size(); ++k) {
    std::sort(rowsAt[k].begin(), rowsAt[k].end());
    if (std::unique(rowsAt[k].begin(), rowsAt[k].end()) - rowsAt[k].begin() < 2) continue;
    columnIndex[k] = columnTarget.size() + 1;  // 0: no column
    columnTarget.push_back(target[k]);
    columnPixels.push_back(pixels[k]);
  }
  std::vector<std::size_t> inColumns;
  std::vector<Span> columnSpans;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::size_t c = columnIndex[texts[i].x.anchor];
    if (c == 0) continue;
    inColumns.push_back(i);
    columnSpans.push_back({c - 1, texts[i].x.offset, texts[i].x.length});
  }
  const std::vector<int> columnValue = solveAxis(columnTarget, columnSpans, ordersOf(inColumns), 1, columns);
  std::vector<std::pair<double, double>> shifts;
  for (std::size_t c = 0; c < columnValue.size(); ++c) {
    shifts.emplace_back(columnPixels[c], columnValue[c] - columnTarget[c]);
  }
  AxisMap map(sx, shifts);
  // Everything, each anchor starting from the shift around it.
  for (std::size_t k = 0; k < target.size(); ++k) target[k] += roundCells(map.toCells(pixels[k]) - pixels[k] * sx);
  std::vector<std::size_t> all(texts.size());
  std::vector<Span> spans;
  spans.reserve(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    all[i] = i;
    spans.push_back(texts[i].x);
  }
  const std::vector<int> columnOf = solveAxis(target, spans, ordersOf(all), 1, columns);
  for (PlacedText& p : texts) p.column = columnOf[p.x.anchor] + p.x.offset;
  return map;
}

Layout layOut(const GraphicsRecord& record, int originX, int originY, int columns, int rows) {
  const double sx = columns / widthPx;
  const double sy = rows / heightPx;
  Layout layout;
  layout.texts = textsOf(record, originX, originY);
  layout.y = placeRows(layout.texts, sx, sy, rows);
  layout.x = placeColumns(layout.texts, sx, columns);
  return layout;
}

// ---- the cells ----

enum LineBits : std::uint8_t { up = 1, down = 2, leftward = 4, rightward = 8 };

// The box character of the lines that leave a cell, in code page 437.
std::uint8_t boxCharacter(std::uint8_t bits) {
  static constexpr std::uint8_t table[16] = {
      ' ',  0xB3, 0xB3, 0xB3,  // -, up, down, up+down
      0xC4, 0xD9, 0xBF, 0xB4,  // left, left+up, left+down, left+up+down
      0xC4, 0xC0, 0xDA, 0xC3,  // right, right+up, right+down, right+up+down
      0xC4, 0xC1, 0xC2, 0xC5,  // left+right, +up, +down, all
  };
  return table[bits & 15];
}

constexpr std::uint8_t upperHalf = 0xDF;
constexpr std::uint8_t lowerHalf = 0xDC;
constexpr std::uint8_t fullBlock = 0xDB;

// A cell while drawing: a character (a letter, or lines) above two half
// cells of colour (-1: nothing drawn).
struct Work {
  std::uint8_t ch = ' ';
  std::uint8_t colour = 7;
  std::uint8_t lines = 0;
  bool glyph = false;
  int half[2] = {-1, -1};
};

class Canvas {
 public:
  Canvas(int columns, int rows, const AxisMap& x, const AxisMap& y)
      : columns_(columns), rows_(rows), x_(x), y_(y), work_(static_cast<std::size_t>(columns * rows)) {
    for (int c = 0; c < columns; ++c) columnPx_.push_back(x.toPixels(c + 0.5));
    for (int h = 0; h < 2 * rows; ++h) halfRowPx_.push_back(y.toPixels((h + 0.5) / 2));
  }

  void clear() { std::fill(work_.begin(), work_.end(), Work{}); }

  void letter(int row, int column, std::uint8_t ch, int colour) {
    Work* w = at(row, column);
    if (!w || ch == ' ') return;  // a blank draws nothing, as in the picture
    *w = Work{ch, static_cast<std::uint8_t>(colour), 0, true, {-1, -1}};
  }

  void lineBits(int row, int column, std::uint8_t bits, int colour) {
    Work* w = at(row, column);
    if (!w) return;
    // A line over a letter takes the cell; lines meeting in a cell join.
    w->lines = static_cast<std::uint8_t>((w->glyph ? w->lines : 0) | bits);
    w->ch = boxCharacter(w->lines);
    w->colour = static_cast<std::uint8_t>(colour);
    w->glyph = true;
  }

  // A half cell of colour; a character gives way once both halves under it
  // are covered.
  void halfCell(int halfRow, int column, int colour) {
    Work* w = at(halfRow / 2, column);
    if (!w || halfRow < 0) return;
    w->half[halfRow % 2] = colour;
    if (w->glyph && w->half[0] >= 0 && w->half[1] >= 0) {
      w->glyph = false;
      w->lines = 0;
    }
  }
  int halfColour(int halfRow, int column) const {
    const int row = halfRow / 2;
    if (halfRow < 0 || row >= rows_ || column < 0 || column >= columns_) return 0;
    return std::max<int>(0, work_[static_cast<std::size_t>(row * columns_ + column)].half[halfRow % 2]);
  }

  void horizontal(double px1, double px2, double py, int colour) {
    const int row = floorCells(y_.toCells(py));
    const int c1 = floorCells(x_.toCells(std::min(px1, px2)));
    const int c2 = floorCells(x_.toCells(std::max(px1, px2)));
    for (int c = c1; c <= c2; ++c) {
      const auto bits =
          static_cast<std::uint8_t>((c > c1 || c1 == c2 ? leftward : 0) | (c < c2 || c1 == c2 ? rightward : 0));
      lineBits(row, c, bits, colour);
    }
  }
  void vertical(double px, double py1, double py2, int colour) {
    const int column = floorCells(x_.toCells(px));
    const int r1 = floorCells(y_.toCells(std::min(py1, py2)));
    const int r2 = floorCells(y_.toCells(std::max(py1, py2)));
    for (int r = r1; r <= r2; ++r) {
      const auto bits = static_cast<std::uint8_t>((r > r1 || r1 == r2 ? up : 0) | (r < r2 || r1 == r2 ? down : 0));
      lineBits(r, column, bits, colour);
    }
  }
  void line(const RecordedLine& l) {
    if (l.y1 == l.y2) {
      horizontal(l.x1, l.x2, l.y1, l.colour);
    } else if (l.x1 == l.x2) {
      vertical(l.x1, l.y1, l.y2, l.colour);
    } else {
      // A slanted line in half cells, a point every half cell.
      const double cells =
          std::max(std::abs(x_.toCells(l.x2) - x_.toCells(l.x1)), 2 * std::abs(y_.toCells(l.y2) - y_.toCells(l.y1)));
      const int steps = std::max(1, static_cast<int>(std::ceil(cells * 2)));
      for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        point(l.x1 + (l.x2 - l.x1) * t, l.y1 + (l.y2 - l.y1) * t, l.colour);
      }
    }
  }
  void rectangle(double left, double top, double right, double bottom, int colour) {
    horizontal(left, right, top, colour);
    horizontal(left, right, bottom, colour);
    vertical(left, top, bottom, colour);
    vertical(right, top, bottom, colour);
  }
  void point(double px, double py, int colour) {
    halfCell(floorCells(2 * y_.toCells(py)), floorCells(x_.toCells(px)), colour);
  }

  void bar(const RecordedBar& b) {
    const int colour = b.pattern == FillPattern::empty ? 0 : b.fillColour;
    const int c1 = roundCells(x_.toCells(b.left)), c2 = roundCells(x_.toCells(b.right + 1));
    int h1 = roundCells(2 * y_.toCells(b.top)), h2 = roundCells(2 * y_.toCells(b.bottom + 1));
    // A bar higher than a pixel keeps at least a half cell.
    if (b.bottom > b.top && h2 <= h1) h1 = h2 - 1;
    // A bar that ends in the row of a line (its axis) stands on that row
    // instead, its height kept: the line stays whole and no bar is lost in it.
    if (h2 > h1 && standsOnLine((h2 - 1) / 2, c1, c2)) {
      const int shift = h2 - 2 * ((h2 - 1) / 2);
      h1 -= shift;
      h2 -= shift;
    }
    for (int h = std::max(0, h1); h < std::min(2 * rows_, h2); ++h) {
      for (int c = std::max(0, c1); c < std::min(columns_, c2); ++c) halfCell(h, c, colour);
    }
    // A dark bar shows by its outline, as in the picture.
    if (b.threeD && colour == 0 && c2 > c1 && h2 > h1) {
      rectangle(x_.toPixels(c1 + 0.5), b.top, x_.toPixels(c2 - 0.5), b.bottom, b.colour);
    }
  }

  bool standsOnLine(int row, int c1, int c2) {
    for (int c = std::max(0, c1); c < std::min(columns_, c2); ++c) {
      const Work* w = at(row, c);
      if (w && w->glyph && w->lines) return true;
    }
    return false;
  }

  // Every half cell whose middle lies in the shape.
  template <typename Inside>
  void raster(double centreX, double centreY, double reach, int colour, Inside&& inside) {
    for (int h = 0; h < 2 * rows_; ++h) {
      const double dy = halfRowPx_[static_cast<std::size_t>(h)] - centreY;
      if (std::abs(dy) > reach) continue;
      for (int c = 0; c < columns_; ++c) {
        const double dx = columnPx_[static_cast<std::size_t>(c)] - centreX;
        if (std::abs(dx) <= reach && inside(dx, dy)) halfCell(h, c, colour);
      }
    }
  }

  void pieSlice(const RecordedPieSlice& p) {
    double start = std::fmod(static_cast<double>(p.startAngle), 360.0);
    if (start < 0) start += 360.0;
    double end = 0;
    if (p.endAngle - p.startAngle >= 360) {
      end = start + 360.0;
    } else {
      end = std::fmod(static_cast<double>(p.endAngle), 360.0);
      if (end < 0) end += 360.0;
      if (end <= start) end += 360.0;
    }
    const double reach = p.radius + 0.5;
    raster(p.x, p.y, reach, p.pattern == FillPattern::empty ? 0 : p.fillColour, [&](double dx, double dy) {
      if (dx * dx + dy * dy > reach * reach) return false;
      double a = std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
      if (a < 0) a += 360.0;
      if (a < start) a += 360.0;
      return a <= end;
    });
  }

  void circle(const RecordedCircle& c) {
    // A ring as wide as a half cell, so that it is closed.
    const double width = std::max(widthPx / columns_, heightPx / (2 * rows_)) / 2;
    raster(c.x, c.y, c.radius + width, c.colour,
           [&](double dx, double dy) { return std::abs(std::sqrt(dx * dx + dy * dy) - c.radius) <= width; });
  }

  void floodFill(const RecordedFloodFill& f) {
    const int seedColumn = floorCells(x_.toCells(f.x));
    const int seedHalf = floorCells(2 * y_.toCells(f.y));
    if (seedColumn < 0 || seedColumn >= columns_ || seedHalf < 0 || seedHalf >= 2 * rows_) return;
    const int colour = f.pattern == FillPattern::empty ? 0 : f.fillColour;
    if (halfColour(seedHalf, seedColumn) == f.borderColour) return;
    std::vector<bool> seen(static_cast<std::size_t>(columns_ * 2 * rows_), false);
    std::vector<std::pair<int, int>> todo{{seedHalf, seedColumn}};
    while (!todo.empty()) {
      const auto [h, c] = todo.back();
      todo.pop_back();
      if (h < 0 || h >= 2 * rows_ || c < 0 || c >= columns_) continue;
      const auto index = static_cast<std::size_t>(h * columns_ + c);
      if (seen[index] || halfColour(h, c) == f.borderColour) continue;
      seen[index] = true;
      halfCell(h, c, colour);
      todo.insert(todo.end(), {{h - 1, c}, {h + 1, c}, {h, c - 1}, {h, c + 1}});
    }
  }

  CellGrid cells() const {
    CellGrid grid{columns_, rows_, {}};
    grid.cells.reserve(work_.size());
    for (const Work& w : work_) grid.cells.push_back(compose(w));
    return grid;
  }

 private:
  Work* at(int row, int column) {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return nullptr;
    return &work_[static_cast<std::size_t>(row * columns_ + column)];
  }

  static Cell compose(const Work& w) {
    const int top = w.half[0], bottom = w.half[1];
    if (w.glyph) {
      // Under a character, a background only where both halves agree.
      const int background = top >= 0 && top == bottom && top < 8 ? top : 0;
      return {w.ch, static_cast<std::uint8_t>((background << 4) | (w.colour & 15))};
    }
    const int t = std::max(0, top), b = std::max(0, bottom);
    if (t == 0 && b == 0) return {' ', 0x07};
    if (t == b) return {fullBlock, static_cast<std::uint8_t>(t)};
    if (b == 0) return {upperHalf, static_cast<std::uint8_t>(t)};
    if (t == 0) return {lowerHalf, static_cast<std::uint8_t>(b)};
    // Backgrounds have only the 8 dark colours: the bright one is the glyph.
    if (b < 8) return {upperHalf, static_cast<std::uint8_t>((b << 4) | t)};
    if (t < 8) return {lowerHalf, static_cast<std::uint8_t>((t << 4) | b)};
    return {upperHalf, static_cast<std::uint8_t>(((b & 7) << 4) | t)};
  }

  int columns_;
  int rows_;
  const AxisMap& x_;
  const AxisMap& y_;
  std::vector<Work> work_;
  std::vector<double> columnPx_;   // the pixel of each column's middle
  std::vector<double> halfRowPx_;  // and of each half row's
};

}  // namespace

CellGrid drawRecordAsText(const GraphicsRecord& record, int originX, int originY, int columns, int rows) {
  const Layout layout = layOut(record, originX, originY, columns, rows);
  // The shapes in pixels relative to the origin.
  const auto dx = static_cast<double>(originX), dy = static_cast<double>(originY);
  Canvas canvas(columns, rows, layout.x, layout.y);
  std::size_t nextText = 0;
  for (const RecordedShape& shape : record.shapes) {
    std::visit(
        [&](const auto& s) {
          using T = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<T, RecordedText>) {
            if (s.text.empty()) return;
            const PlacedText& p = layout.texts[nextText++];
            for (int i = 0; i < p.length; ++i) {
              const auto ch = static_cast<std::uint8_t>(s.text[static_cast<std::size_t>(i)]);
              if (p.vertical) {
                canvas.letter(p.row + i, p.column, ch, s.colour);
              } else {
                canvas.letter(p.row, p.column + i, ch, s.colour);
              }
            }
          } else if constexpr (std::is_same_v<T, RecordedLine>) {
            canvas.line({s.x1 - originX, s.y1 - originY, s.x2 - originX, s.y2 - originY, s.colour});
          } else if constexpr (std::is_same_v<T, RecordedRectangle>) {
            canvas.rectangle(s.left - dx, s.top - dy, s.right - dx, s.bottom - dy, s.colour);
          } else if constexpr (std::is_same_v<T, RecordedBar>) {
            RecordedBar b = s;
            b.left -= originX;
            b.right -= originX;
            b.top -= originY;
            b.bottom -= originY;
            canvas.bar(b);
          } else if constexpr (std::is_same_v<T, RecordedPieSlice>) {
            RecordedPieSlice p = s;
            p.x -= originX;
            p.y -= originY;
            canvas.pieSlice(p);
          } else if constexpr (std::is_same_v<T, RecordedCircle>) {
            canvas.circle({s.x - originX, s.y - originY, s.radius, s.colour});
          } else if constexpr (std::is_same_v<T, RecordedFloodFill>) {
            RecordedFloodFill f = s;
            f.x -= originX;
            f.y -= originY;
            canvas.floodFill(f);
          } else if constexpr (std::is_same_v<T, RecordedPixel>) {
            canvas.point(s.x - dx, s.y - dy, s.colour);
          }
        },
        shape);
  }
  return canvas.cells();
}

CellGrid graphicsAsText(const Machine& state, int columns, int rows) {
  const VideoMemory& v = state.video;
  if (!v.screenEnabled) {
    return CellGrid{columns, rows, std::vector<Cell>(static_cast<std::size_t>(columns * rows), Cell{' ', 0x07})};
  }
  const int originY = v.displayStart / VideoMemory::bytesPerRow;
  const int originX = v.displayStart % VideoMemory::bytesPerRow * 8;
  return drawRecordAsText(state.drawing, originX, originY, columns, rows);
}

TextCells graphicsAsTextCells(const Machine& state) {
  const CellGrid grid = graphicsAsText(state, screenColumns, screenRows);
  TextCells cells{};
  std::copy(grid.cells.begin(), grid.cells.end(), cells.begin());
  return cells;
}

}  // namespace platform
