// The virtual DOS machine: one state that the platform calls change and that
// a frontend only presents and feeds with input. Internal to the platform
// layer and its frontends. All the emulated state of a run is here, so that
// reset() gives the next run (a test's next case) the machine of a fresh
// start; the program's own state between screens registers its reset
// beside it (ui/program_state.h).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "internal/graphics_record.h"
#include "platform/cells.h"
#include "platform/graphics.h"

namespace platform {

enum class VideoMode { text, graphics };

// The 16-colour graphics adapter: four planes of 64 KB (80 bytes a row of 640
// pixels, so rows below 480 exist for scrolling pictures in), the map mask
// that selects the planes a write reaches, the display start and the colour
// registers.
struct VideoMemory {
  static constexpr int width = 640;
  static constexpr int height = 480;
  static constexpr int bytesPerRow = 80;
  static constexpr int planeSize = 65536;

  VideoMemory() : planes{} {}
  // Storage known to be zero (an object of static storage duration) keeps
  // its planes as they are: a run that never draws graphics then never
  // touches their 256 KB.
  struct ZeroedStorage {};
  explicit VideoMemory(ZeroedStorage /*unused*/) {}

  std::array<std::array<std::uint8_t, planeSize>, 4> planes;
  std::uint8_t mapMask = 0x0F;
  // Start address of the display in bytes; the value written is taken over
  // at the next vertical retrace, as the adapter does.
  std::uint16_t displayStart = 0;
  std::uint16_t pendingDisplayStart = 0;
  bool screenEnabled = true;                                       // the refresh switch: off shows a black screen
  std::array<std::uint8_t, 16> palette{};                          // colour number -> colour register
  std::array<std::array<std::uint8_t, 3>, 256> colourRegisters{};  // 6-bit RGB

  // The colour number (0-15) of a pixel of video memory.
  int pixel(int x, int row) const {
    const std::size_t offset = static_cast<std::size_t>(row * bytesPerRow + x / 8) % planeSize;
    const int bit = 7 - (x % 8);
    int colour = 0;
    for (int plane = 0; plane < 4; ++plane) colour |= ((planes[plane][offset] >> bit) & 1) << plane;
    return colour;
  }
};

// The settings of the graphics calls: colour, fill, current position, text.
struct GraphicsSettings {
  int colour = 15;
  FillPattern pattern = FillPattern::solid;
  int fillColour = 15;
  int x = 0;
  int y = 0;
  TextSettings text{};
};

struct Machine {
  Machine() = default;
  explicit Machine(VideoMemory::ZeroedStorage zeroed) : video(zeroed) {}

  TextCells cells{};
  int cursorColumn = 0;  // 0-based
  int cursorRow = 0;     // 0-based
  CursorShape cursorShape{};
  std::uint8_t textAttr = 0x07;
  VideoMode mode = VideoMode::text;
  VideoMemory video{};
  GraphicsRecord drawing;               // what the graphics operations drew, beside the pixels
  std::deque<KeyStroke> keys;           // the BIOS keyboard buffer
  int pendingScan = -1;                 // the scan code still owed after a zero byte was read, -1: none
  std::uint32_t randomSeed = 0;         // of the random-number generator
  bool breakCheck = true;               // the DOS Ctrl+Break check
  std::uint64_t displayGeneration = 0;  // grows with every change to what is shown
  GraphicsSettings graphics;
  bool holdScreenAtEnd = false;                    // the end shows a message the user must read
  bool dataFilesMissing = false;                   // the end names the folder searched for them
  std::vector<std::string> missingFeatureReports;  // what a missing library made impossible, said at the end

  // Everything as at power-on: the text screen blank in light grey on black,
  // the keyboard buffer empty, the video memory zero, every setting at its
  // default. Called when a run starts (runOnScreen, the runners, a test's
  // fixture); nothing else resets the machine.
  void reset();

 private:
  // Whether the machine has been reset before: the machine built at start
  // (static storage, zero) is fresh apart from its screen, and a program
  // that never draws graphics then never touches the video memory's pages.
  bool used_ = false;
};

// The one machine of the program.
Machine& machine();

}  // namespace platform
