// The browser frontend put together from its parts: the canvas
// (canvas_display.h), the page's keys (page_keys.h), Web Audio and the
// page's clock (web_audio.h), sharing the files written through to the
// browser's storage (page_files.h); and what the page calls.
#include "platform/frontends/web/web_frontend.h"

#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <string>

#include "internal/graphics_as_text.h"
#include "internal/machine.h"
#include "platform/cp437.h"
#include "platform/frontends/web/canvas_display.h"
#include "platform/frontends/web/key_mapping.h"
#include "platform/frontends/web/page_files.h"
#include "platform/frontends/web/page_keys.h"
#include "platform/frontends/web/web_audio.h"

namespace platform::web {

// Each row is gathered as code page 437 bytes first and converted as a whole. Blanks are then
// taken off the end of the joined text; the newline of the row before stops that, so a blank row
// stays as an empty line.
std::string rowsAsUtf8(const TextCells& cells) {
  std::string text;
  for (int row = 0; row < screenRows; ++row) {
    std::string line;
    for (int column = 0; column < screenColumns; ++column) {
      line += static_cast<char>(cells[static_cast<std::size_t>(row * screenColumns + column)].ch);
    }
    text += cp437::toUtf8(line, cp437::ControlMode::asGlyph);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    text += '\n';
  }
  return text;
}

// The clock has to exist before the input and the display, which keep a reference to it. Both also
// share the one PageFiles object.
std::unique_ptr<Console> createWebFrontend() {
  auto files = std::make_shared<PageFiles>();
  FrontendParts parts;
  parts.clock = std::make_unique<PageClock>();
  parts.speaker = std::make_unique<WebAudio>();
  parts.input = std::make_unique<PageKeys>(*parts.clock, files);
  parts.display = std::make_unique<CanvasDisplay>(*parts.clock, files);
  return std::make_unique<Console>(std::move(parts));
}

}  // namespace platform::web

extern "C" {

// A null text counts as empty. Character 13 with scan code 28 is returned as 28 * 256 + 13 = 7181.
EMSCRIPTEN_KEEPALIVE int linguatrix_map_key(const char* key, const char* code, int modifiers) {
  const auto stroke = platform::web::mapBrowserKey(key ? key : "", code ? code : "", modifiers);
  return stroke ? stroke->ch | (stroke->scan << 8) : -1;
}

// The buffer is static, so the page gets the same address on each call and has nothing to free.
EMSCRIPTEN_KEEPALIVE char* linguatrix_key_buffer() {
  static char buffer[128];
  return buffer;
}

EMSCRIPTEN_KEEPALIVE int linguatrix_screen_is_text() {
  return platform::machine().mode == platform::VideoMode::text ? 1 : 0;
}

// The pointer leads into a static string: it holds until the next call, which may rewrite the
// text, so the page has to copy what it wants to keep.
EMSCRIPTEN_KEEPALIVE const char* linguatrix_screen_text() {
  static std::string text;
  // A graphics screen's text is drawn anew only when the screen changed.
  static std::uint64_t graphicsGeneration = 0;
  // Tells whether the string still holds a graphics screen's text. The text and picture branches
  // overwrite the string and clear this, so a return to graphics converts again even if the
  // generation is the same.
  static bool graphicsDrawn = false;
  const platform::Machine& state = platform::machine();
  if (state.mode == platform::VideoMode::text) {
    text = platform::web::rowsAsUtf8(state.cells);
    graphicsDrawn = false;
  } else if (state.drawing.picture) {
    text.clear();
    graphicsDrawn = false;
  } else if (!graphicsDrawn || graphicsGeneration != state.displayGeneration) {
    text = platform::web::rowsAsUtf8(platform::graphicsAsTextCells(state));
    graphicsDrawn = true;
    graphicsGeneration = state.displayGeneration;
  }
  return text.c_str();
}
}
