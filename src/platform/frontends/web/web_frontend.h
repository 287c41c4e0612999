// The frontend of the browser build: the picture on the page's canvas, keys
// from the page's keyboard events, the speaker through Web Audio, and the
// working folder written through to the browser's storage. An assembly of
// small parts (web_frontend.cpp); the page's side is reached through
// page_bridge.h.
#pragma once

#include <memory>
#include <string>

#include "internal/frontend.h"
#include "platform/cells.h"

namespace platform::web {

std::unique_ptr<Console> createWebFrontend();

// The 25 rows of cells as lines of UTF-8, blanks at their ends dropped.
std::string rowsAsUtf8(const TextCells& cells);

}  // namespace platform::web

// Called by the page (web/program-pre.js).
extern "C" {
// A keydown event as the keystroke it puts in the keyboard buffer (character
// plus 256 times the scan code), or -1 when the page leaves the key to the
// browser. modifiers: the bits of platform::web::modifier.
int linguatrix_map_key(const char* key, const char* code, int modifiers);
// Room for the key and code of one event (two texts of up to 63 bytes), which
// the page fills: exports are called directly while the program sleeps, and
// nothing is allocated then.
char* linguatrix_key_buffer();
// The screen as 25 lines of UTF-8, for the page's text for screen readers
// and its tests: the text screen, or a graphics screen as a terminal without
// pixel graphics draws it in text; empty for a picture (the title, the
// presentation).
const char* linguatrix_screen_text();
// 1 while the screen shows text, 0 in graphics mode (where the text cells
// are not what is seen).
int linguatrix_screen_is_text();
}
