// The browser frontend put together from its parts: the canvas
// (canvas_display.h), the page's keys (page_keys.h), Web Audio and the
// page's clock (web_audio.h), sharing the files written through to the
// browser's storage (page_files.h); and what the page calls.
#include "platform/frontends/web/web_frontend.h"

#include <emscripten.h>

#include <memory>
#include <string>

#include "internal/machine.h"
#include "platform/cp437.h"
#include "platform/frontends/web/canvas_display.h"
#include "platform/frontends/web/key_mapping.h"
#include "platform/frontends/web/page_files.h"
#include "platform/frontends/web/page_keys.h"
#include "platform/frontends/web/web_audio.h"

namespace platform::web {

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
