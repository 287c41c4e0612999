#include "platform/frontends/window/window_frontend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/frontends/window/key_mapping.h"
#include "platform/frontends/window/picture.h"
#include "platform/frontends/window/scaling.h"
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

// What the picture on the screen was drawn from; a redraw is due when the
// machine differs from it.
struct ShownState {
  std::uint64_t generation = 0;
  VideoMode mode = VideoMode::text;
  int cursorColumn = -1;
  int cursorRow = -1;
  CursorShape cursorShape{};
  bool blinkOn = true;
  bool valid = false;
};

class WindowFrontend final : public Frontend {
 public:
  WindowFrontend(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
      : window_(window), renderer_(renderer), texture_(texture), wave_(audioSampleRateHz) {}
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

  void pollInput(Machine& state) override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event, state);
    endIfClosed();
    refresh(state);
  }

  void tone(int frequencyHz) override {
    if (!openAudio()) return;
    SDL_LockAudioDevice(audio_);
    wave_.setFrequency(frequencyHz);
    SDL_UnlockAudioDevice(audio_);
    SDL_PauseAudioDevice(audio_, 0);
  }

  void silence() override {
    if (audio_ == 0) return;
    SDL_LockAudioDevice(audio_);
    const bool wasSounding = wave_.frequencyHz() > 0;
    wave_.setFrequency(0);
    SDL_UnlockAudioDevice(audio_);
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

  void shutdown() override {
    if (!window_) return;
    closeAudio();
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
  }

 private:
  // Handles events, keeps the picture up to date and sleeps in between, until
  // a key is waiting (when stopOnKey) or the monotonic clock reaches deadlineMs
  // (negative: no deadline). Returns whether a key is waiting.
  bool pump(Machine& state, std::int64_t deadlineMs, bool stopOnKey) {
    SDL_Event event;
    for (;;) {
      while (SDL_PollEvent(&event)) handleEvent(event, state);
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
      const bool got = sleepMs < 0
                           ? SDL_WaitEvent(&event) != 0
                           : SDL_WaitEventTimeout(&event, static_cast<int>(std::max<std::int64_t>(sleepMs, 1))) != 0;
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
          case SDL_WINDOWEVENT_RESTORED: shown_.valid = false; break;  // draw again
          default: break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: shown_.valid = false; break;
      case SDL_KEYDOWN: {
        const KeyDownResult result = mapKeyDown(event.key.keysym.sym, event.key.keysym.mod);
        // Text that the desktop makes of a key the program got as a keystroke
        // (Alt+letter) must not arrive a second time.
        suppressText_ = result.action != KeyAction::none;
        if (result.action == KeyAction::key) {
          state.keys.push_back(result.key);
        } else if (result.action == KeyAction::toggleFullScreen && !event.key.repeat) {
          const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
          SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
          shown_.valid = false;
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

  // Draws the picture again when what it shows has changed.
  void refresh(const Machine& state) {
    if (!renderer_) return;
    const bool blinkOn = blinkShown(monotonicMs());
    const bool same = shown_.valid && shown_.generation == state.displayGeneration && shown_.mode == state.mode &&
                      shown_.cursorColumn == state.cursorColumn && shown_.cursorRow == state.cursorRow &&
                      shown_.cursorShape == state.cursorShape && (shown_.blinkOn == blinkOn || !blinkMatters(state));
    if (same) return;
    draw(state, blinkOn);
    shown_ = {
        state.displayGeneration, state.mode, state.cursorColumn, state.cursorRow, state.cursorShape, blinkOn, true};
  }

  void draw(const Machine& state, bool blinkOn) {
    const PictureSize size = renderPicture(state, blinkOn, pixels_);
    const SDL_Rect source{0, 0, size.width, size.height};
    SDL_UpdateTexture(texture_, &source, pixels_.data(), size.width * static_cast<int>(sizeof(std::uint32_t)));

    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const Viewport view = fitViewport(outputWidth, outputHeight, size.width, size.height);
    const SDL_Rect target{view.x, view.y, view.width, view.height};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, &source, &target);
    SDL_RenderPresent(renderer_);
  }

  static void audioCallback(void* self, Uint8* stream, int length) {
    static_cast<WindowFrontend*>(self)->wave_.fill(reinterpret_cast<std::int16_t*>(stream),
                                                   length / static_cast<int>(sizeof(std::int16_t)));
  }

  bool openAudio() {
    if (audio_ != 0) return true;
    if (audioFailed_) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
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
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (audio_ == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
    SDL_CloseAudioDevice(audio_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_ = 0;
    wave_.setFrequency(0);
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  std::vector<std::uint32_t> pixels_;
  ShownState shown_;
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

std::unique_ptr<Frontend> createWindowFrontend() {
  if (!displayReachable()) return nullptr;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest neighbour
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "x11" && driver != "wayland") {
    SDL_Quit();
    return nullptr;
  }

  SDL_Rect usable{0, 0, pictureWidth, pictureHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  // Leave room for the window's frame and title bar.
  const int scale = initialScale(usable.w, usable.h - 64, pictureWidth, pictureHeight);
  SDL_Window* window =
      SDL_CreateWindow("Linguatrix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pictureWidth * scale,
                       pictureHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                                      pictureWidth, pictureHeight)
                                  : nullptr;
  if (!texture) {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  SDL_StartTextInput();
  // Mouse movement would only wake the idle wait: the program has no mouse.
  SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
  return std::make_unique<WindowFrontend>(window, renderer, texture);
}

}  // namespace platform::window
