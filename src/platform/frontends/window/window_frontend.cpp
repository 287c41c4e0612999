// The window frontend put together from its parts: the display
// (window_display.h), the events (window_events.h), the speaker
// (sdl_speaker.h) and the system clock, on a window opened here.
#include "platform/frontends/window/window_frontend.h"

#include <cstdlib>
#include <string_view>

#include "platform/frontends/window/scaling.h"
#include "platform/frontends/window/sdl_library.h"
#include "platform/frontends/window/sdl_speaker.h"
#include "platform/frontends/window/window_display.h"
#include "platform/frontends/window/window_events.h"

namespace platform::window {

namespace {

constexpr int pictureWidth = VideoMemory::width;    // 640
constexpr int pictureHeight = VideoMemory::height;  // 480, the text screen is centred in it
// Only an X11 or Wayland desktop counts as a display: on a text console the
// program runs in the terminal.
bool displayReachable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

std::unique_ptr<Console> createWindowFrontend(const WindowOptions& options) {
  if (!displayReachable()) return nullptr;
  const SdlFunctions* loaded = sdl();
  if (!loaded) return nullptr;
  const SdlFunctions& f = *loaded;
  f.SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (f.SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  const std::string_view driver = f.SDL_GetCurrentVideoDriver() ? f.SDL_GetCurrentVideoDriver() : "";
  if (driver != "x11" && driver != "wayland") {
    f.SDL_Quit();
    return nullptr;
  }
  // On X11 the window's surface goes to the server as it is (shared memory):
  // no GPU context, no texture upload, and an update of a few cells sends
  // only those. Elsewhere SDL chooses how to present the surface.
  if (driver == "x11") f.SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

  SDL_Rect usable{0, 0, pictureWidth, pictureHeight};
  f.SDL_GetDisplayUsableBounds(0, &usable);
  // Leave room for the window's frame and title bar.
  const int scale = initialScale(usable.w, usable.h - 64, pictureWidth, pictureHeight);
  SDL_Window* window =
      f.SDL_CreateWindow("Linguatrix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pictureWidth * scale,
                         pictureHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window || !f.SDL_GetWindowSurface(window)) {
    if (window) f.SDL_DestroyWindow(window);
    f.SDL_Quit();
    return nullptr;
  }
  f.SDL_StartTextInput();
  // Mouse movement would only wake the idle wait: the program has no mouse.
  f.SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
  FrontendParts parts;
  parts.clock = std::make_unique<SystemClock>();
  parts.speaker = std::make_unique<SdlSpeaker>(f, *parts.clock);
  auto display = std::make_unique<WindowDisplay>(f, window, *parts.clock, options.updateLog, options.processContinues);
  parts.input = std::make_unique<WindowEvents>(f, *display);
  parts.display = std::move(display);
  return std::make_unique<Console>(std::move(parts));
}

}  // namespace platform::window
