// The window frontend's display: the text screen drawn from the 8x16 font
// with blinking and the cursor, the graphics screen pixel exact, scaled by a
// whole number onto the window's surface. Only the cells the console names
// as changed are drawn again (and, as the blink phase turns, the blinking
// cells and the cursor).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "internal/clock.h"
#include "internal/display.h"
#include "platform/frontends/window/picture.h"
#include "platform/frontends/window/sdl_library.h"
#include "platform/frontends/window/text_render.h"

namespace platform::window {

class WindowDisplay final : public Display {
 public:
  // updateLog: where every area handed to the screen is appended (tests);
  // nullptr: nowhere. quitSdlAtEnd: SDL is shut down wholly with the window,
  // so that a later window can be opened on another display.
  WindowDisplay(const SdlFunctions& sdl, SDL_Window* window, Clock& clock, std::vector<PixelArea>* updateLog,
                bool quitSdlAtEnd)
      : sdl_(sdl), window_(window), clock_(clock), updateLog_(updateLog), quitSdlAtEnd_(quitSdlAtEnd) {}
  // The program gives the window back through shutdown(). Reaching the
  // destructor without it means the process is already ending on its own
  // (Xlib ends it when the display goes away): talking to the display then
  // would only block, so nothing is done.
  ~WindowDisplay() override = default;
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  bool present(const Machine& state, const ScreenDamage& damage) override;
  // The next blink phase, where it changes the picture.
  std::int64_t msUntilRedraw(const Machine& state, std::int64_t nowMs) override;
  // The last screen stays until a key or the window's close button; the
  // title says why the program ended and how the window goes.
  bool holdAtEnd(std::string_view report) override;
  void shutdown() override;

  // The window was exposed, resized or restored: drawn whole again.
  void invalidate() { valid_ = false; }
  void toggleFullScreen();

 private:
  // The window's surface as it was last drawn on.
  struct SurfaceInfo {
    SDL_Surface* surface = nullptr;
    int width = 0;
    int height = 0;
    Uint32 format = 0;
    friend bool operator==(const SurfaceInfo&, const SurfaceInfo&) = default;
  };

  // Whether the blink phase can change the picture: blinking cells, or the
  // visible cursor of the text screen.
  bool blinkMatters(const Machine& state);
  void drawWhole(const Machine& state, bool blinkOn);
  void drawChangedCells(const Machine& state, const ScreenDamage& damage, bool blinkOn);
  // Scales a part of the picture onto the surface; returns the window area.
  PixelArea composeToTarget(PixelArea source);
  // The surface's pixels are 0xRRGGBB words as the picture's: written
  // directly. Other formats are composed in a buffer and converted.
  bool direct() const { return surfaceInfo_.format == SDL_PIXELFORMAT_RGB888; }
  std::uint32_t* surfacePixels() const { return static_cast<std::uint32_t*>(surfaceInfo_.surface->pixels); }
  int surfacePitch() const { return surfaceInfo_.surface->pitch / static_cast<int>(sizeof(std::uint32_t)); }
  std::uint32_t* target(PixelArea whole);
  int targetPitch(PixelArea whole) const { return direct() ? surfacePitch() : whole.width; }
  // Hands the areas to the screen.
  void show(const std::vector<PixelArea>& areas);

  const SdlFunctions& sdl_;
  SDL_Window* window_;
  Clock& clock_;
  std::vector<PixelArea>* updateLog_;
  bool quitSdlAtEnd_;
  // The picture before scaling, as it is on the window.
  std::vector<std::uint32_t> picture_;
  PictureSize size_{};
  Viewport view_{};
  std::vector<std::uint32_t> staging_;  // for a surface in another pixel format
  SurfaceInfo surfaceInfo_{};
  bool valid_ = false;
  ShownText shownText_{};
  // Whether any cell blinks, for the display generation it was found for.
  std::uint64_t blinkGeneration_ = 0;
  bool blinkKnown_ = false;
  bool anyBlink_ = false;
};

}  // namespace platform::window
