#include "platform/frontends/window/window_display.h"

#include <algorithm>
#include <clocale>
#include <string>

namespace platform::window {

bool WindowDisplay::blinkMatters(const Machine& state) {
  if (state.mode != VideoMode::text) return false;
  if (blinkGeneration_ != state.displayGeneration || !blinkKnown_) {
    anyBlink_ = anyCellBlinks(state.cells);
    blinkGeneration_ = state.displayGeneration;
    blinkKnown_ = true;
  }
  return anyBlink_ || cursorLines(state.cursorShape).visible;
}

std::int64_t WindowDisplay::msUntilRedraw(const Machine& state, std::int64_t nowMs) {
  return blinkMatters(state) ? msUntilBlinkChange(nowMs) : -1;
}

// The whole picture after a change of mode, size or surface, otherwise only
// the cells whose picture changed (a blink phase: only the blinking cells
// and the cursor).
bool WindowDisplay::present(const Machine& state, const ScreenDamage& damage) {
  if (!window_) return true;
  const bool blinkOn = blinkShown(clock_.monotonicMs());
  const bool phaseMatters = state.mode == VideoMode::text && shownText_.blinkOn != blinkOn && blinkMatters(state);
  if (valid_ && damage.none() && !phaseMatters) return true;
  SDL_Surface* surface = sdl_.SDL_GetWindowSurface(window_);
  if (!surface) {
    valid_ = false;  // minimised or gone: drawn again when shown
    return true;
  }
  const SurfaceInfo info{surface, surface->w, surface->h, surface->format->format};
  if (!(info == surfaceInfo_)) valid_ = false;
  surfaceInfo_ = info;
  if (!valid_ || damage.everything || state.mode == VideoMode::graphics) {
    drawWhole(state, blinkOn);
  } else {
    drawChangedCells(state, damage, blinkOn);
  }
  valid_ = true;
  return true;
}

void WindowDisplay::drawWhole(const Machine& state, bool blinkOn) {
  size_ = renderPicture(state, blinkOn, picture_);
  if (state.mode == VideoMode::text) shownText_ = shownTextOf(state, blinkOn);
  view_ = fitViewport(surfaceInfo_.width, surfaceInfo_.height, size_.width, size_.height);
  const PixelArea whole{0, 0, surfaceInfo_.width, surfaceInfo_.height};
  // The black bars around the picture, then the picture.
  std::uint32_t* out = target(whole);
  const int pitch = targetPitch(whole);
  for (int y = 0; y < whole.height; ++y) std::fill(out + y * pitch, out + y * pitch + whole.width, 0u);
  composeArea(picture_.data(), size_, view_, {0, 0, size_.width, size_.height}, out, pitch);
  show({whole});
}

void WindowDisplay::drawChangedCells(const Machine& state, const ScreenDamage& damage, bool blinkOn) {
  const std::vector<CellRun> runs = changedCells(shownText_, damage, state, blinkOn);
  shownText_ = shownTextOf(state, blinkOn);
  if (runs.empty()) return;
  std::vector<PixelArea> areas;
  areas.reserve(runs.size());
  for (const CellRun& run : runs) {
    renderCellRun(state, blinkOn, run, picture_);
    const PixelArea cells{run.first * cellWidth, run.row * cellHeight, (run.end - run.first) * cellWidth, cellHeight};
    areas.push_back(composeToTarget(cells));
  }
  show(areas);
}

PixelArea WindowDisplay::composeToTarget(PixelArea source) {
  if (direct()) return composeArea(picture_.data(), size_, view_, source, surfacePixels(), surfacePitch());
  return composeArea(picture_.data(), size_, view_, source, staging_.data(), surfaceInfo_.width);
}

std::uint32_t* WindowDisplay::target(PixelArea whole) {
  if (direct()) return surfacePixels();
  staging_.resize(static_cast<std::size_t>(whole.width) * static_cast<std::size_t>(whole.height));
  return staging_.data();
}

void WindowDisplay::show(const std::vector<PixelArea>& areas) {
  std::vector<SDL_Rect> rects;
  rects.reserve(areas.size());
  SDL_Surface* surface = surfaceInfo_.surface;
  for (const PixelArea& area : areas) {
    if (area.width <= 0 || area.height <= 0) continue;
    if (!direct()) {
      const std::size_t from = static_cast<std::size_t>(area.y) * static_cast<std::size_t>(surfaceInfo_.width) +
                               static_cast<std::size_t>(area.x);
      auto* to = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(area.y) * surface->pitch +
                 static_cast<std::ptrdiff_t>(area.x) * surface->format->BytesPerPixel;
      sdl_.SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_RGB888, staging_.data() + from,
                             surfaceInfo_.width * static_cast<int>(sizeof(std::uint32_t)), surfaceInfo_.format, to,
                             surface->pitch);
    }
    rects.push_back({area.x, area.y, area.width, area.height});
    if (updateLog_) updateLog_->push_back(area);
  }
  if (!rects.empty()) sdl_.SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

void WindowDisplay::toggleFullScreen() {
  if (!window_) return;
  const bool full = (sdl_.SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  sdl_.SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  valid_ = false;
}

bool WindowDisplay::holdAtEnd(std::string_view report) {
  if (!window_) return false;
  std::string title = "Linguatrix";
  if (!report.empty()) title += " – " + std::string(report.substr(0, report.find('\n')));
  title += " – Fenster schließen mit einer Taste";
  // The window system takes the title in the locale's character set; the
  // program is ending, so switching it to UTF-8 here changes nothing else.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  sdl_.SDL_SetWindowTitle(window_, title.c_str());
  return true;
}

void WindowDisplay::shutdown() {
  if (!window_) return;
  sdl_.SDL_DestroyWindow(window_);
  window_ = nullptr;
  // SDL wakes its own wait by sending the window an event through a second
  // connection to the display; one still on its way when the window goes
  // meets no window, and closing that connection (SDL_Quit) would report it
  // as a fatal X error. A process that ends next lets the display close the
  // connections itself.
  if (quitSdlAtEnd_) sdl_.SDL_Quit();
}

}  // namespace platform::window
