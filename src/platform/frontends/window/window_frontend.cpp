#include "platform/frontends/window/window_frontend.h"

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/frontends/window/key_mapping.h"
#include "platform/frontends/window/picture.h"
#include "platform/frontends/window/scaling.h"
#include "platform/frontends/window/sdl_library.h"
#include "platform/frontends/window/square_wave.h"
#include "platform/frontends/window/text_render.h"
#include "platform/program.h"

namespace platform::window {

namespace {

constexpr int pictureWidth = VideoMemory::width;    // 640
constexpr int pictureHeight = VideoMemory::height;  // 480, the text screen is centred in it
constexpr int audioSampleRateHz = 44100;
constexpr int audioBufferSamples = 512;  // about 12 ms: a tone starts and stops promptly
// A silent speaker gives its audio device back after this long, so that an
// idle program keeps no audio thread busy.
constexpr std::int64_t audioIdleCloseMs = 2000;

// The window's surface as it was last drawn on.
struct SurfaceInfo {
  SDL_Surface* surface = nullptr;
  int width = 0;
  int height = 0;
  Uint32 format = 0;
  friend bool operator==(const SurfaceInfo&, const SurfaceInfo&) = default;
};

class WindowFrontend final : public Frontend {
 public:
  WindowFrontend(const SdlFunctions& sdl, SDL_Window* window, const WindowOptions& options)
      : sdl_(sdl), window_(window), options_(options), wave_(audioSampleRateHz) {}
  // The program gives the window back through shutdown(). Reaching the
  // destructor without it means the process is already ending on its own
  // (Xlib ends it when the display goes away): talking to the display then
  // would only block, so nothing is done.
  ~WindowFrontend() override = default;

  WindowFrontend(const WindowFrontend&) = delete;
  WindowFrontend& operator=(const WindowFrontend&) = delete;

  void present(const Machine& state) override { refresh(state); }

  bool waitForKey(Machine& state, int timeoutMs) override {
    const std::int64_t deadline = timeoutMs < 0 ? -1 : monotonicMs() + timeoutMs;
    return pump(state, deadline, true);
  }

  // Not drawn here: what the program draws between two waits is shown by
  // the next wait.
  void pollInput(Machine& state) override {
    SDL_Event event;
    while (sdl_.SDL_PollEvent(&event)) handleEvent(event, state);
    endIfClosed();
  }

  void tone(int frequencyHz) override {
    if (!openAudio()) return;
    sdl_.SDL_LockAudioDevice(audio_);
    wave_.setFrequency(frequencyHz);
    sdl_.SDL_UnlockAudioDevice(audio_);
    sdl_.SDL_PauseAudioDevice(audio_, 0);
  }

  void silence() override {
    if (audio_ == 0) return;
    sdl_.SDL_LockAudioDevice(audio_);
    const bool wasSounding = wave_.frequencyHz() > 0;
    wave_.setFrequency(0);
    sdl_.SDL_UnlockAudioDevice(audio_);
    if (wasSounding) silentSinceMs_ = monotonicMs();
  }

  void delay(Machine& state, int delayMs) override { pump(state, monotonicMs() + std::max(delayMs, 0), false); }

  std::int64_t monotonicMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

  std::int64_t wallClockMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  }

  // The last screen stays until a key or the window's close button; the
  // title says why the program ended and how the window goes.
  void holdAtEnd(Machine& state, std::string_view report) override {
    if (!window_) return;
    std::string title = "Linguatrix";
    if (!report.empty()) title += " – " + std::string(report.substr(0, report.find('\n')));
    title += " – Fenster schließen mit einer Taste";
    // The window system takes the title in the locale's character set; the
    // program is ending, so switching it to UTF-8 here changes nothing else.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    sdl_.SDL_SetWindowTitle(window_, title.c_str());
    state.keys.clear();
    closeRequested_ = false;
    try {
      pump(state, -1, true);
    } catch (const ProgramEnd&) {
      // closed with the window's button
    }
  }

  void shutdown() override {
    if (!window_) return;
    closeAudio();
    sdl_.SDL_DestroyWindow(window_);
    window_ = nullptr;
    // SDL wakes its own wait by sending the window an event through a second
    // connection to the display; one still on its way when the window goes
    // meets no window, and closing that connection (SDL_Quit) would report it
    // as a fatal X error. A process that ends next lets the display close the
    // connections itself.
    if (options_.processContinues) sdl_.SDL_Quit();
  }

 private:
  // Handles events, keeps the picture up to date and sleeps in between, until
  // a key is waiting (when stopOnKey) or the monotonic clock reaches deadlineMs
  // (negative: no deadline). Returns whether a key is waiting.
  bool pump(Machine& state, std::int64_t deadlineMs, bool stopOnKey) {
    SDL_Event event;
    for (;;) {
      while (sdl_.SDL_PollEvent(&event)) handleEvent(event, state);
      endIfClosed();
      refresh(state);
      if (stopOnKey && !state.keys.empty()) return true;
      const std::int64_t now = monotonicMs();
      if (deadlineMs >= 0 && now >= deadlineMs) return !state.keys.empty();
      releaseIdleAudio(now);

      // Sleep until an event, the deadline, the next blink or the moment the
      // idle audio device is to be closed, whichever comes first.
      std::int64_t sleepMs = deadlineMs >= 0 ? deadlineMs - now : -1;
      auto sooner = [&sleepMs](std::int64_t ms) { sleepMs = sleepMs < 0 ? ms : std::min(sleepMs, ms); };
      if (blinkMatters(state)) sooner(msUntilBlinkChange(now));
      if (audio_ != 0 && wave_.frequencyHz() <= 0)
        sooner(std::max<std::int64_t>(1, silentSinceMs_ + audioIdleCloseMs - now));
      const bool got =
          sleepMs < 0 ? sdl_.SDL_WaitEvent(&event) != 0
                      : sdl_.SDL_WaitEventTimeout(&event, static_cast<int>(std::max<std::int64_t>(sleepMs, 1))) != 0;
      if (got) handleEvent(event, state);
    }
  }

  void endIfClosed() {
    // Closing the window ends the program the orderly way: the exception
    // unwinds through the program to runProgram. The program only ever waits
    // here between complete file operations, so no data is lost.
    if (closeRequested_) throw ProgramEnd{0, {}};
  }

  void handleEvent(const SDL_Event& event, Machine& state) {
    switch (event.type) {
      case SDL_QUIT: closeRequested_ = true; break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_RESTORED: valid_ = false; break;  // draw again
          default: break;
        }
        break;
      case SDL_KEYDOWN: {
        const KeyDownResult result = mapKeyDown(event.key.keysym.sym, event.key.keysym.mod);
        // Text that the desktop makes of a key the program got as a keystroke
        // (Alt+letter) must not arrive a second time.
        suppressText_ = result.action != KeyAction::none;
        if (result.action == KeyAction::key) {
          state.keys.push_back(result.key);
        } else if (result.action == KeyAction::toggleFullScreen && !event.key.repeat) {
          const bool full = (sdl_.SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
          sdl_.SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
          valid_ = false;
        }
        break;
      }
      case SDL_TEXTINPUT:
        if (suppressText_) break;
        for (const KeyStroke& key : mapTypedText(event.text.text)) state.keys.push_back(key);
        break;
      default: break;
    }
  }

  // Whether the blink phase can change the picture: blinking cells, or the
  // visible cursor of the text screen.
  bool blinkMatters(const Machine& state) {
    if (state.mode != VideoMode::text) return false;
    if (blinkGeneration_ != state.displayGeneration || !blinkKnown_) {
      anyBlink_ = anyCellBlinks(state.cells);
      blinkGeneration_ = state.displayGeneration;
      blinkKnown_ = true;
    }
    return anyBlink_ || cursorLines(state.cursorShape).visible;
  }

  // Brings the window up to date with the machine: the whole picture after
  // a change of mode, size or surface, otherwise only the cells whose picture
  // changed (a blink phase: only the blinking cells and the cursor).
  void refresh(const Machine& state) {
    if (!window_) return;
    const bool blinkOn = blinkShown(monotonicMs());
    const bool phaseMatters = state.mode == VideoMode::text && shownText_.blinkOn != blinkOn && blinkMatters(state);
    if (valid_ && state.mode == shownMode_ && state.displayGeneration == shownGeneration_ && !phaseMatters &&
        (state.mode == VideoMode::graphics ||
         (state.cursorColumn == shownCursorColumn_ && state.cursorRow == shownCursorRow_ &&
          state.cursorShape == shownCursorShape_))) {
      return;
    }
    SDL_Surface* surface = sdl_.SDL_GetWindowSurface(window_);
    if (!surface) return;  // minimised or gone: drawn again when shown
    const SurfaceInfo info{surface, surface->w, surface->h, surface->format->format};
    if (!(info == surfaceInfo_)) valid_ = false;
    surfaceInfo_ = info;

    if (!valid_ || state.mode != shownMode_ || state.mode == VideoMode::graphics) {
      drawWhole(state, blinkOn);
    } else {
      drawChangedCells(state, blinkOn);
    }
    shownMode_ = state.mode;
    shownGeneration_ = state.displayGeneration;
    shownCursorColumn_ = state.cursorColumn;
    shownCursorRow_ = state.cursorRow;
    shownCursorShape_ = state.cursorShape;
    valid_ = true;
  }

  void drawWhole(const Machine& state, bool blinkOn) {
    size_ = renderPicture(state, blinkOn, picture_);
    if (state.mode == VideoMode::text) shownText_ = shownTextOf(state, blinkOn);
    view_ = fitViewport(surfaceInfo_.width, surfaceInfo_.height, size_.width, size_.height);
    const PixelArea whole{0, 0, surfaceInfo_.width, surfaceInfo_.height};
    // The black bars around the picture, then the picture.
    std::uint32_t* out = target(whole);
    const int pitch = targetPitch(whole);
    for (int y = 0; y < whole.height; ++y) std::fill(out + y * pitch, out + y * pitch + whole.width, 0u);
    composeArea(picture_.data(), size_, view_, {0, 0, size_.width, size_.height}, out, pitch);
    present({whole});
  }

  void drawChangedCells(const Machine& state, bool blinkOn) {
    const std::vector<CellRun> runs = changedCells(shownText_, state, blinkOn);
    shownText_ = shownTextOf(state, blinkOn);
    if (runs.empty()) return;
    std::vector<PixelArea> areas;
    areas.reserve(runs.size());
    for (const CellRun& run : runs) {
      renderCellRun(state, blinkOn, run, picture_);
      const PixelArea cells{run.first * cellWidth, run.row * cellHeight, (run.end - run.first) * cellWidth, cellHeight};
      areas.push_back(composeToTarget(cells));
    }
    present(areas);
  }

  // Scales a part of the picture onto the surface; returns the window area.
  PixelArea composeToTarget(PixelArea source) {
    if (direct()) {
      return composeArea(picture_.data(), size_, view_, source, surfacePixels(), surfacePitch());
    }
    return composeArea(picture_.data(), size_, view_, source, staging_.data(), surfaceInfo_.width);
  }

  // The surface's pixels are 0xRRGGBB words as the picture's: written
  // directly. Other formats are composed in a buffer and converted.
  bool direct() const { return surfaceInfo_.format == SDL_PIXELFORMAT_RGB888; }
  std::uint32_t* surfacePixels() const { return static_cast<std::uint32_t*>(surfaceInfo_.surface->pixels); }
  int surfacePitch() const { return surfaceInfo_.surface->pitch / static_cast<int>(sizeof(std::uint32_t)); }

  std::uint32_t* target(PixelArea whole) {
    if (direct()) return surfacePixels();
    staging_.resize(static_cast<std::size_t>(whole.width) * static_cast<std::size_t>(whole.height));
    return staging_.data();
  }
  int targetPitch(PixelArea whole) const { return direct() ? surfacePitch() : whole.width; }

  // Hands the areas to the display.
  void present(const std::vector<PixelArea>& areas) {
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
      if (options_.updateLog) options_.updateLog->push_back(area);
    }
    if (!rects.empty()) sdl_.SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }

  static void audioCallback(void* self, Uint8* stream, int length) {
    static_cast<WindowFrontend*>(self)->wave_.fill(reinterpret_cast<std::int16_t*>(stream),
                                                   length / static_cast<int>(sizeof(std::int16_t)));
  }

  bool openAudio() {
    if (audio_ != 0) return true;
    if (audioFailed_) return false;
    if (sdl_.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      audioFailed_ = true;  // no sound on this machine: tones stay silent
      return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = audioSampleRateHz;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = audioBufferSamples;
    wanted.callback = &WindowFrontend::audioCallback;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    audio_ = sdl_.SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (audio_ == 0) {
      sdl_.SDL_QuitSubSystem(SDL_INIT_AUDIO);
      audioFailed_ = true;
      return false;
    }
    return true;
  }

  void releaseIdleAudio(std::int64_t now) {
    if (audio_ != 0 && wave_.frequencyHz() <= 0 && now - silentSinceMs_ >= audioIdleCloseMs) closeAudio();
  }

  void closeAudio() {
    if (audio_ == 0) return;
    sdl_.SDL_CloseAudioDevice(audio_);
    sdl_.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_ = 0;
    wave_.setFrequency(0);
  }

  const SdlFunctions& sdl_;
  SDL_Window* window_;
  WindowOptions options_;
  // The picture before scaling, as it is on the window.
  std::vector<std::uint32_t> picture_;
  PictureSize size_{};
  Viewport view_{};
  std::vector<std::uint32_t> staging_;  // for a surface in another pixel format
  SurfaceInfo surfaceInfo_{};
  bool valid_ = false;
  VideoMode shownMode_ = VideoMode::text;
  std::uint64_t shownGeneration_ = 0;
  int shownCursorColumn_ = -1;
  int shownCursorRow_ = -1;
  CursorShape shownCursorShape_{};
  ShownText shownText_{};
  std::uint64_t blinkGeneration_ = 0;
  bool blinkKnown_ = false;
  bool anyBlink_ = false;
  bool closeRequested_ = false;
  bool suppressText_ = false;
  SDL_AudioDeviceID audio_ = 0;
  bool audioFailed_ = false;
  SquareWave wave_;
  std::int64_t silentSinceMs_ = 0;
};

// Only an X11 or Wayland desktop counts as a display: on a text console the
// program runs in the terminal.
bool displayReachable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

std::unique_ptr<Frontend> createWindowFrontend(const WindowOptions& options) {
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
  return std::make_unique<WindowFrontend>(f, window, options);
}

}  // namespace platform::window
