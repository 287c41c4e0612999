// The graphics facility of the 640x480 screen with 16 colours: mode switching,
// colours and palette, lines, circles, pie slices, flood fill, bars and text
// in the 8x8 bitmap font or one of four stroked fonts. Everything draws into
// the machine's video memory (all four planes at once, whatever the map mask
// says) with the origin at video memory offset 0, clipped to the screen.
// Texts are code-page-437 byte strings.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// ---- mode ----

// Enters the 640x480 16-colour mode: clears the video memory, sets the
// standard palette and colour registers, display start 0, the refresh on,
// and every setting below to its default (colour 15, solid white fill, the
// bitmap font horizontal at size 1, left and top justified, position 0, 0).
void initGraph();
// Enters the mode again, which clears the screen and resets the settings.
void setGraphMode();
// Back to the text screen of the menus; graphics is closed.
void closeGraph();
// All pixels to colour 0; the current position to 0, 0.
void clearDevice();

// What the screen being drawn mainly is, for a display that cannot show its
// pixels and draws the graphics as text instead: a picture (the title
// picture, the presentation) is shown there as a picture of symbols all the
// same. initGraph sets it back to textAndCharts.
enum class ScreenContent { textAndCharts, picture };
void setScreenContent(ScreenContent content);

int getMaxX();  // 639
int getMaxY();  // 479

// ---- colours ----

void setColor(int colour);  // colour of lines, outlines and text, 0 to 15
int getColor();
// Maps palette entry (0-15) to a colour register (0-63).
void setPalette(int entry, int colourRegister);
// Sets a colour register (0-255) to red, green and blue of 0 to 63 each.
void setRGBPalette(int colourRegister, int red, int green, int blue);

enum class FillPattern : int {
  empty = 0,  // the background colour 0
  solid = 1,
  line = 2,       // horizontal lines
  ltSlash = 3,    // thin lines rising to the right
  slash = 4,      // thick lines rising to the right
  bkSlash = 5,    // thick lines falling to the right
  ltBkSlash = 6,  // thin lines falling to the right
  hatch = 7,
  xHatch = 8,
  interleave = 9,
  wideDot = 10,
  closeDot = 11,
};
void setFillStyle(FillPattern pattern, int colour);

// ---- drawing ----

void putPixel(int x, int y, int colour);
int getPixel(int x, int y);  // 0 outside the screen
void line(int x1, int y1, int x2, int y2);
void moveTo(int x, int y);
void lineTo(int x, int y);  // a line from the current position, which moves
int getX();
int getY();
void rectangle(int left, int top, int right, int bottom);
void circle(int x, int y, int radius);
// A slice between two angles in degrees, counted counter-clockwise from the
// 3 o'clock direction, filled with the fill style and outlined in the
// colour. An end angle at or below the start wraps past 360; a difference of
// 360 or more is the whole disc.
void pieSlice(int x, int y, int startAngle, int endAngle, int radius);
// Fills the area around (x, y) that is bounded by the border colour (and the
// screen's edges) with the fill style. Nothing when the seed is of the
// border colour.
void floodFill(int x, int y, int borderColour);
// A filled rectangle without outline.
void bar(int left, int top, int right, int bottom);
// A bar with a front filled and outlined, and a side drawn depth pixels to the
// right and 3/4 depth up; with top, the top is drawn too.
void bar3d(int left, int top, int right, int bottom, int depth, bool top3d);
// Depth offsets of bar3d for a depth.
int bar3dDepthX(int depth);
int bar3dDepthY(int depth);
// The factors that make circles round: 10000 each on this square-pixel screen.
void getAspectRatio(int& xAspect, int& yAspect);

// ---- text ----

enum class Font : int { bitmap = 0, triplex = 1, small = 2, sansSerif = 3, gothic = 4 };
enum class TextDirection : int { horizontal = 0, vertical = 1 };  // vertical reads upwards
enum class HorizontalJustify : int { left = 0, centre = 1, right = 2 };
enum class VerticalJustify : int { bottom = 0, centre = 1, top = 2 };

// Size 0 with a stroked font draws at the user character size.
inline constexpr int userCharSize = 0;

struct TextSettings {
  Font font = Font::bitmap;
  TextDirection direction = TextDirection::horizontal;
  int size = 1;
  HorizontalJustify horizontal = HorizontalJustify::left;
  VerticalJustify vertical = VerticalJustify::top;
  int multX = 1, divX = 1, multY = 1, divY = 1;  // the user character size
  friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

// Font, direction and size: 1 to 10 multiply the bitmap font's 8x8 cell; a
// stroked font at size n is drawn at n/4 of its design size (size 4 is the
// design size, the same as a user size of 1:1).
void setTextStyle(Font font, TextDirection direction, int size);
// The user size (for size 0): the design size times multX/divX across and
// multY/divY up.
void setUserCharSize(int multX, int divX, int multY, int divY);
void setTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
TextSettings getTextSettings();
void setTextSettings(const TextSettings& settings);

// Writes text with the current settings, the point placed by the
// justification. outText writes at the current position and, for left
// justified horizontal text, moves it to the end of the text.
void outTextXY(int x, int y, std::string_view text);
void outText(std::string_view text);

// Length along the writing direction and height across it, in pixels.
int textWidth(std::string_view text);
int textHeight(std::string_view text);

// The rectangle (inclusive) that outTextXY(x, y, text) may cover with the
// current settings.
struct TextBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};
TextBox textBox(int x, int y, std::string_view text);

}  // namespace platform
