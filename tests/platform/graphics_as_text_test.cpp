// The record that the graphics operations keep beside the pixels, and the
// record drawn as text cells on its own.
#include "internal/graphics_as_text.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "platform/cp437.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/graphics.h"
#include "platform/video.h"

namespace {

using namespace platform;

constexpr auto H = TextDirection::horizontal;
constexpr auto V = TextDirection::vertical;

class GraphicsRecordAsTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installFrontend(std::make_unique<headless::HeadlessFrontend>());
    machine().reset();
    initGraph();
  }

  static void text(int x, int y, std::string_view s, HorizontalJustify h = HorizontalJustify::left,
                   VerticalJustify v = VerticalJustify::centre, TextDirection d = H, int colour = 14) {
    setTextStyle(Font::bitmap, d, 1);
    setTextJustify(h, v);
    setColor(colour);
    outTextXY(x, y, s);
  }

  // The record drawn in 80x25 cells (or another size), row r (0-based) as UTF-8.
  static CellGrid cells(int columns = 80, int rows = 25) { return graphicsAsText(machine(), columns, rows); }
  static std::string row(const CellGrid& g, int r) {
    std::string bytes;
    for (int c = 0; c < g.columns; ++c) bytes += static_cast<char>(g.at(r, c).ch);
    std::string line = cp437::toUtf8(bytes, cp437::ControlMode::asGlyph);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
  }
  static std::string all(const CellGrid& g) {
    std::string out;
    for (int r = 0; r < g.rows; ++r) out += row(g, r) + "\n";
    return out;
  }
};

// The operations keep, in order, what they drew; a 3D bar is one shape; a
// clear empties the record; planes written directly make it a picture.
TEST_F(GraphicsRecordAsTextTest, TheOperationsRecordWhatTheyDrawInOrder) {
  setColor(12);
  line(1, 2, 3, 4);
  setFillStyle(FillPattern::solid, 9);
  bar3d(10, 20, 30, 40, 5, true);
  pieSlice(100, 100, 0, 90, 50);
  text(200, 210, "villa", HorizontalJustify::centre);
  const auto& shapes = machine().drawing.shapes;
  ASSERT_EQ(shapes.size(), 4u);
  const auto& l = std::get<RecordedLine>(shapes[0]);
  EXPECT_EQ((std::array{l.x1, l.y1, l.x2, l.y2, l.colour}), (std::array{1, 2, 3, 4, 12}));
  const auto& b = std::get<RecordedBar>(shapes[1]);
  EXPECT_TRUE(b.threeD);
  EXPECT_EQ((std::array{b.left, b.top, b.right, b.bottom, b.fillColour, b.colour, b.depth}),
            (std::array{10, 20, 30, 40, 9, 12, 5}));
  const auto& p = std::get<RecordedPieSlice>(shapes[2]);
  EXPECT_EQ((std::array{p.x, p.y, p.startAngle, p.endAngle, p.radius, p.fillColour}),
            (std::array{100, 100, 0, 90, 50, 9}));
  const auto& t = std::get<RecordedText>(shapes[3]);
  EXPECT_EQ(t.text, "villa");
  EXPECT_EQ(t.colour, 14);
  EXPECT_EQ(t.settings.horizontal, HorizontalJustify::centre);
  const TextBox box = textBox(200, 210, "villa");
  EXPECT_EQ((std::array{t.box.left, t.box.top, t.box.right, t.box.bottom}),
            (std::array{box.left, box.top, box.right, box.bottom}));
  EXPECT_FALSE(machine().drawing.picture);

  clearDevice();
  EXPECT_TRUE(machine().drawing.shapes.empty());
  const std::uint8_t bytes[4] = {1, 2, 3, 4};
  writePlanes(0, bytes, 4);
  EXPECT_TRUE(machine().drawing.picture);
  initGraph();
  EXPECT_FALSE(machine().drawing.picture);
  setScreenContent(ScreenContent::picture);
  EXPECT_TRUE(machine().drawing.picture);
  closeGraph();
  EXPECT_FALSE(machine().drawing.picture);
}

TEST_F(GraphicsRecordAsTextTest, ARecordTooLongForItsLimitIsShownAsAPicture) {
  for (std::size_t i = 0; i <= GraphicsRecord::maxShapes; ++i) putPixel(static_cast<int>(i % 640), 0, 1);
  EXPECT_EQ(machine().drawing.shapes.size(), GraphicsRecord::maxShapes);
  EXPECT_TRUE(machine().drawing.picture);
}

// Texts: at the cell nearest their point after justification, one character
// a cell, moved in from the edge where they would leave the screen and
// clipped where they are longer than it, never wrapped; a later one over an
// earlier one, blanks transparent; a vertical one down one column around its
// pixels' middle.
TEST_F(GraphicsRecordAsTextTest, TextsStandAtTheCellOfTheirPointAsTheirJustificationSays) {
  text(80, 10, "left");                                // column 10
  text(320, 48, "centre", HorizontalJustify::centre);  // centred on column 40
  text(640, 87, "right", HorizontalJustify::right);    // ends at the right edge
  text(600, 125, "moved in");
  text(0, 144, std::string(81, 'x') + "y");
  text(0, 163, "earlier text");
  text(8, 163, "LATER", HorizontalJustify::left, VerticalJustify::centre, H, 12);
  text(0, 201, "a  b");
  text(16, 201, "X");  // into the blanks of "a  b"
  text(400, 300, "down", HorizontalJustify::centre, VerticalJustify::centre, V, 11);
  const CellGrid g = cells();
  SCOPED_TRACE(all(g));
  EXPECT_EQ(row(g, 0), std::string(10, ' ') + "left");
  EXPECT_EQ(row(g, 2), std::string(37, ' ') + "centre");
  EXPECT_EQ(row(g, 4), std::string(75, ' ') + "right");
  EXPECT_EQ(row(g, 6), std::string(72, ' ') + "moved in");
  EXPECT_EQ(row(g, 7), std::string(80, 'x')) << "clipped";
  EXPECT_EQ(row(g, 8 - 0).find('y'), std::string::npos) << "never wrapped";
  EXPECT_EQ(row(g, 8), "eLATERr text");
  EXPECT_EQ(g.at(8, 1).attr, 12);
  EXPECT_EQ(g.at(8, 0).attr, 14);
  EXPECT_EQ(row(g, 10), "a Xb");
  // 300 px is in row 15; four letters around it, reading downwards.
  for (int r = 13; r <= 16; ++r) EXPECT_EQ(row(g, r), std::string(50, ' ') + "down"[r - 13]) << r;
  EXPECT_EQ(g.at(13, 50).attr, 11);
}

// Columns of a table that have more letters than their pixels give cells
// move apart, each column aligned, one blank between; texts beside them
// follow; a column that cannot fit is clipped, not wrapped.
TEST_F(GraphicsRecordAsTextTest, TableColumnsTooCloseInCellsMoveApartAndStayAligned) {
  // The small font is narrower than a cell: 16 letters take 71 pixels.
  setTextStyle(Font::small, H, 5);
  setTextJustify(HorizontalJustify::left, VerticalJustify::centre);
  for (int r = 0; r < 3; ++r) {
    const int y = 100 + 40 * r;
    outTextXY(0, y, "label");
    outTextXY(100, y, r == 1 ? "a long form here" : "short");  // from column 13
    outTextXY(200, y, "next");                                 // column 25 in pixels
  }
  ASSERT_LT(textWidth("a long form here"), 100);
  setTextJustify(HorizontalJustify::centre, VerticalJustify::centre);
  outTextXY(232, 60, "head");  // over the last column
  const CellGrid g = cells();
  SCOPED_TRACE(all(g));
  EXPECT_EQ(row(g, 5), "label        short            next");
  EXPECT_EQ(row(g, 7), "label        a long form here next");
  EXPECT_EQ(row(g, 9), "label        short            next");
  // The head follows the column it stands over, moved 5 cells right.
  EXPECT_EQ(row(g, 3), std::string(32, ' ') + "head");
}

// Rows: texts of different rows in pixels that would meet in one row of
// cells move apart; texts of one row in pixels stay in one row.
TEST_F(GraphicsRecordAsTextTest, TextsThatWouldMeetInOneRowMoveApart) {
  text(320, 390, " 50%");
  text(320, 400, "Legende: falsch=rot, richtig=grün", HorizontalJustify::centre);
  const CellGrid g = cells();
  SCOPED_TRACE(all(g));
  EXPECT_EQ(row(g, 20), std::string(40, ' ') + " 50%");
  EXPECT_NE(row(g, 21).find("Legende"), std::string::npos);
}

// Lines and rectangles in box characters that join where they meet; bars in
// blocks with a half block at the top; a bar ending on a line's row stands
// on it; a dark 3D bar shows its outline.
TEST_F(GraphicsRecordAsTextTest, LinesBecomeBoxCharactersAndBarsBlocks) {
  setColor(15);
  line(100, 260, 100, 110);  // an axis up from row 13 to row 5
  line(100, 260, 600, 260);  // and one to the right
  line(95, 110, 105, 110);   // a tick at the top
  rectangle(8, 19, 48, 77);  // columns 1 to 6, rows 0 to 4
  setFillStyle(FillPattern::solid, 4);
  bar(200, 190, 239, 260);  // 70 px high, to the axis
  setFillStyle(FillPattern::solid, 0);
  bar3d(300, 170, 339, 260, 10, true);
  const CellGrid g = cells();
  SCOPED_TRACE(all(g));
  EXPECT_EQ(row(g, 0), " ┌────┐");
  EXPECT_EQ(row(g, 2), " │    │");
  EXPECT_EQ(row(g, 4), " └────┘");
  EXPECT_EQ(row(g, 5).substr(0, 11 + 3 * 3), "           ─┬─");
  EXPECT_EQ(g.at(13, 12).ch, 0xC0) << "└ where the axes meet";
  for (int c = 25; c < 30; ++c) EXPECT_EQ(g.at(13, c).ch, 0xC4) << "the axis whole under the bar, column " << c;
  // The red bar: 70 px are 7.3 half rows; it stands on row 12.
  EXPECT_EQ(g.at(12, 26).ch, 0xDB);
  EXPECT_EQ(g.at(12, 26).attr & 15, 4);
  EXPECT_EQ(g.at(10, 26).ch, 0xDB);
  EXPECT_EQ(g.at(9, 26).ch, 0xDC) << "a lower half block at its top";
  EXPECT_EQ(g.at(8, 26).ch, ' ');
  // The black bar: its outline in the line colour.
  EXPECT_EQ(g.at(8, 38).ch, 0xDA);
  EXPECT_EQ(g.at(8, 38).attr & 15, 15);
}

// Pie slices and a filled circle as half blocks: the slices' sizes in
// proportion, the fill inside the circle's ring and nowhere else.
TEST_F(GraphicsRecordAsTextTest, PiesAndFilledCirclesBecomeHalfBlocks) {
  setColor(15);
  setFillStyle(FillPattern::solid, 4);
  pieSlice(320, 220, 0, 90, 150);
  setFillStyle(FillPattern::solid, 2);
  pieSlice(320, 220, 90, 360, 150);
  CellGrid g = cells();
  auto halves = [](const CellGrid& grid, int colour) {
    int n = 0;
    for (const Cell& c : grid.cells) {
      const int front = c.attr & 15, back = c.attr >> 4;
      if (c.ch == 0xDB) n += front == colour ? 2 : 0;
      if (c.ch == 0xDF || c.ch == 0xDC) n += (front == colour) + (back == colour);
    }
    return n;
  };
  const int red = halves(g, 4), green = halves(g, 2);
  EXPECT_NEAR(static_cast<double>(red) / (red + green), 0.25, 0.02);
  // The red quarter is the upper right one.
  EXPECT_EQ(g.at(8, 50).attr & 15, 4);
  EXPECT_EQ(g.at(8, 30).attr & 15, 2);

  initGraph();
  setColor(15);
  circle(320, 240, 100);
  setFillStyle(FillPattern::solid, 12);
  floodFill(320, 240, 15);
  g = cells();
  SCOPED_TRACE(all(g));
  EXPECT_EQ(g.at(12, 40).ch, 0xDB);
  EXPECT_EQ(g.at(12, 40).attr & 15, 12);
  EXPECT_EQ(g.at(12, 0).ch, ' ') << "the fill stays inside the ring";
  EXPECT_EQ(g.at(0, 40).ch, ' ');
  EXPECT_GT(halves(g, 15), 40) << "the ring";
}

// What the display shows: from the display start, blank while the refresh
// is off; a larger grid stands for the same screen.
TEST_F(GraphicsRecordAsTextTest, TheTextFollowsTheDisplayStartAndTheRefreshAndFillsALargerGrid) {
  text(320, 300, "rolled", HorizontalJustify::centre);
  EXPECT_EQ(row(cells(), 15), std::string(37, ' ') + "rolled");
  setDisplayOrigin(0, 270);
  EXPECT_EQ(row(cells(), 1), std::string(37, ' ') + "rolled") << "30 px below the top";
  screenOff();
  EXPECT_EQ(all(cells()), std::string(25, '\n'));
  screenOn();
  setDisplayOrigin(0, 0);
  const CellGrid big = cells(160, 50);
  EXPECT_EQ(row(big, 31), std::string(77, ' ') + "rolled");
}

}  // namespace
