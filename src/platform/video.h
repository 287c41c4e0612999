// The display hardware under the graphics screen: the map mask of the four
// planes, the display start with its retrace wait, and the refresh switch.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// 0 to 3 select that one plane for writing (map mask 1, 2, 4, 8), 4 selects
// all four (15); other values change nothing.
void selectPlanes(int planes);
// Writes bytes into every plane the map mask selects, from a byte offset of
// the video memory (80 bytes a row); what lies beyond the 64 KB is dropped.
void writePlanes(std::size_t offset, const std::uint8_t* bytes, std::size_t count);

// The display refresh: off shows a dark screen while the picture is drawn.
void screenOff();
void screenOn();

// Makes pixel (x, y) of the video memory the top left corner of the screen:
// waits for the end of a vertical retrace, writes the start address
// (y * 80 + x / 8), and waits for the next retrace, at which the display
// takes it over. x mod 8 would pan by pixels; the screens pass x = 0.
void setDisplayOrigin(int x, int y);

// Vertical retrace, 60 times a second for about a millisecond.
inline constexpr int framePeriodMicroseconds = 16'667;
bool inVerticalRetrace();

// Blocks until a key is waiting, without reading it.
void waitForKeyPress();

}  // namespace platform
