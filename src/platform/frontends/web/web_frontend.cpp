#include "platform/frontends/web/web_frontend.h"

#include <emscripten.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "internal/fd_io.h"
#include "internal/machine.h"
#include "platform/cp437.h"
#include "platform/frontends/web/key_mapping.h"
#include "platform/frontends/window/picture.h"
#include "platform/frontends/window/text_render.h"

// The page's side of the frontend: Module.lx, set up by web/program-pre.js.
// clang-format off
EM_JS(void, lxDraw, (const unsigned char* rgba, int width, int height), { Module.lx.draw(rgba, width, height); });
EM_JS(int, lxNextKey, (), { return Module.lx.nextKey(); });
// Resolves after ms (negative: no limit) or as soon as a key arrives.
EM_ASYNC_JS(void, lxSleep, (int ms), { await Module.lx.sleep(ms); });
EM_JS(void, lxTone, (int frequencyHz), { Module.lx.tone(frequencyHz); });
EM_JS(void, lxSilence, (), { Module.lx.silence(); });
EM_JS(int, lxFilesChanged, (), { return Module.lx.filesChanged() ? 1 : 0; });
// Writes the working folder through to the browser's storage; 1 when done.
EM_ASYNC_JS(int, lxStoreFiles, (), { return (await Module.lx.storeFiles()) ? 1 : 0; });
EM_JS(void, lxPrintout, (const char* utf8, int length), { Module.lx.printout(UTF8ToString(utf8, length)); });
// The program waits for a key (timeoutMs negative: for as long as it takes).
EM_JS(void, lxWaiting, (int timeoutMs), { Module.lx.waiting(timeoutMs); });
// clang-format on

namespace platform::web {

namespace {

constexpr int canvasWidth = VideoMemory::width;    // 640
constexpr int canvasHeight = VideoMemory::height;  // 480, the text screen is centred in it
// A program that only polls the keyboard still lets the page breathe this
// often, so that keys and the picture get through.
constexpr std::int64_t pollYieldMs = 50;
// Where the printer puts printouts in a browser (printer.cpp: no CUPS here).
constexpr const char* printerFileName = "drucker.txt";

// What the canvas was drawn from; a redraw is due when the machine differs.
struct ShownState {
  std::uint64_t generation = 0;
  VideoMode mode = VideoMode::text;
  int cursorColumn = -1;
  int cursorRow = -1;
  CursorShape cursorShape{};
  bool blinkOn = true;
  bool valid = false;
};

std::int64_t fileBytes(const char* name) {
  struct stat info {};
  return ::stat(name, &info) == 0 && S_ISREG(info.st_mode) ? static_cast<std::int64_t>(info.st_size) : 0;
}

class WebFrontend final : public Frontend {
 public:
  WebFrontend() : printedBytes_(fileBytes(printerFileName)), lastYieldMs_(monotonicMs()) {}

  // The picture first, so that the writing through to the storage does not
  // hold it up.
  void present(const Machine& state) override {
    refresh(state);
    storeFiles();
  }

  bool waitForKey(Machine& state, int timeoutMs) override {
    refresh(state);
    storeFiles();
    offerPrintout();
    takeKeys(state);
    if (!state.keys.empty()) return true;
    lxWaiting(timeoutMs);
    const std::int64_t deadline = timeoutMs < 0 ? -1 : monotonicMs() + timeoutMs;
    return pump(state, deadline, true);
  }

  void pollInput(Machine& state) override {
    refresh(state);
    storeFiles();
    if (monotonicMs() - lastYieldMs_ >= pollYieldMs) {
      lxSleep(0);
      lastYieldMs_ = monotonicMs();
    }
    takeKeys(state);
  }

  void tone(int frequencyHz) override { lxTone(frequencyHz); }
  void silence() override { lxSilence(); }

  void delay(Machine& state, int delayMs) override {
    refresh(state);
    storeFiles();
    pump(state, monotonicMs() + std::max(delayMs, 0), false);
  }

  std::int64_t monotonicMs() override { return static_cast<std::int64_t>(emscripten_get_now()); }

  std::int64_t wallClockMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  }

  void shutdown() override {
    lxSilence();
    storeFiles();
    offerPrintout();
  }

 private:
  // Keeps the picture up to date and gives the page its turn, until a key is
  // waiting (when stopOnKey) or the clock reaches deadlineMs (negative: no
  // deadline). Returns whether a key is waiting.
  bool pump(Machine& state, std::int64_t deadlineMs, bool stopOnKey) {
    for (;;) {
      takeKeys(state);
      refresh(state);
      if (stopOnKey && !state.keys.empty()) return true;
      const std::int64_t now = monotonicMs();
      if (deadlineMs >= 0 && now >= deadlineMs) return !state.keys.empty();
      std::int64_t sleepMs = deadlineMs >= 0 ? deadlineMs - now : -1;
      if (blinkMatters(state)) {
        const std::int64_t blink = window::msUntilBlinkChange(now);
        sleepMs = sleepMs < 0 ? blink : std::min(sleepMs, blink);
      }
      lxSleep(static_cast<int>(sleepMs));
      lastYieldMs_ = monotonicMs();
    }
  }

  // Moves the keys the page has queued into the keyboard buffer.
  static void takeKeys(Machine& state) {
    for (int packed = lxNextKey(); packed >= 0; packed = lxNextKey()) {
      state.keys.push_back(KeyStroke{static_cast<std::uint8_t>(packed & 0xFF), static_cast<std::uint8_t>(packed >> 8)});
    }
  }

  // Every store of the program reaches the browser's storage before the
  // program goes on: a flush to the disk (fsync) writes the folder through at
  // once (emscripten does that under asyncify), and whatever else changed
  // (the printer file, which is not flushed) is written through here, before
  // the program shows, waits or reads a key again.
  static void storeFiles() {
    if (lxFilesChanged()) lxStoreFiles();
  }

  // What was printed since the last wait for a key, as one printout.
  void offerPrintout() {
    const std::int64_t size = fileBytes(printerFileName);
    if (size <= printedBytes_) {
      printedBytes_ = size;
      return;
    }
    std::string bytes;
    const int fd = ::open(printerFileName, O_RDONLY | O_CLOEXEC);
    const bool read = fd >= 0 && ::lseek(fd, static_cast<off_t>(printedBytes_), SEEK_SET) >= 0 && readAll(fd, bytes);
    if (fd >= 0) ::close(fd);
    if (!read) return;
    printedBytes_ += static_cast<std::int64_t>(bytes.size());
    const std::string text = cp437::toUtf8(bytes);
    lxPrintout(text.data(), static_cast<int>(text.size()));
  }

  bool blinkMatters(const Machine& state) {
    if (state.mode != VideoMode::text) return false;
    if (blinkGeneration_ != state.displayGeneration || !blinkKnown_) {
      anyBlink_ = window::anyCellBlinks(state.cells);
      blinkGeneration_ = state.displayGeneration;
      blinkKnown_ = true;
    }
    return anyBlink_ || window::cursorLines(state.cursorShape).visible;
  }

  void refresh(const Machine& state) {
    const bool blinkOn = window::blinkShown(monotonicMs());
    const bool same = shown_.valid && shown_.generation == state.displayGeneration && shown_.mode == state.mode &&
                      shown_.cursorColumn == state.cursorColumn && shown_.cursorRow == state.cursorRow &&
                      shown_.cursorShape == state.cursorShape && (shown_.blinkOn == blinkOn || !blinkMatters(state));
    if (same) return;
    draw(state, blinkOn);
    shown_ = {
        state.displayGeneration, state.mode, state.cursorColumn, state.cursorRow, state.cursorShape, blinkOn, true};
  }

  // The same picture as the window of 640x480 shows, as RGBA bytes.
  void draw(const Machine& state, bool blinkOn) {
    const window::PictureSize size = window::renderPicture(state, blinkOn, picture_);
    window::composeWindow(picture_, size, canvasWidth, canvasHeight, composed_);
    rgba_.resize(composed_.size() * 4);
    for (std::size_t i = 0; i < composed_.size(); ++i) {
      const std::uint32_t p = composed_[i];
      rgba_[i * 4] = static_cast<unsigned char>(p >> 16);
      rgba_[i * 4 + 1] = static_cast<unsigned char>(p >> 8);
      rgba_[i * 4 + 2] = static_cast<unsigned char>(p);
      rgba_[i * 4 + 3] = 255;
    }
    lxDraw(rgba_.data(), canvasWidth, canvasHeight);
  }

  std::vector<std::uint32_t> picture_;
  std::vector<std::uint32_t> composed_;
  std::vector<unsigned char> rgba_;
  ShownState shown_;
  std::uint64_t blinkGeneration_ = 0;
  bool blinkKnown_ = false;
  bool anyBlink_ = false;
  std::int64_t printedBytes_;
  std::int64_t lastYieldMs_;
};

}  // namespace

std::unique_ptr<Frontend> createWebFrontend() { return std::make_unique<WebFrontend>(); }

}  // namespace platform::web

extern "C" {

EMSCRIPTEN_KEEPALIVE int linguatrix_map_key(const char* key, const char* code, int modifiers) {
  const auto stroke = platform::web::mapBrowserKey(key ? key : "", code ? code : "", modifiers);
  return stroke ? stroke->ch | (stroke->scan << 8) : -1;
}

EMSCRIPTEN_KEEPALIVE char* linguatrix_key_buffer() {
  static char buffer[128];
  return buffer;
}

EMSCRIPTEN_KEEPALIVE const char* linguatrix_screen_text() {
  static std::string text;
  text.clear();
  const platform::TextCells& cells = platform::machine().cells;
  for (int row = 0; row < platform::screenRows; ++row) {
    std::string line;
    for (int column = 0; column < platform::screenColumns; ++column) {
      line += static_cast<char>(cells[static_cast<std::size_t>(row * platform::screenColumns + column)].ch);
    }
    text += platform::cp437::toUtf8(line, platform::cp437::ControlMode::asGlyph);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    text += '\n';
  }
  return text.c_str();
}
}
