/*
 * Carries calls from C++ to the JavaScript object Module.lx and results back as plain numbers. The
 * bodies of the macros are JavaScript, and the functions of the namespace wrap them. Sleeping and
 * storing files are the two asynchronous ones: the C++ caller is suspended until the promise
 * settles, and the browser runs meanwhile.
 */
#include "platform/frontends/web/page_bridge.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, lxDraw, (const unsigned char* rgba, int width, int height), { Module.lx.draw(rgba, width, height); });
EM_JS(int, lxNextKey, (), { return Module.lx.nextKey(); });
EM_ASYNC_JS(void, lxSleep, (int ms), { await Module.lx.sleep(ms); });
EM_JS(void, lxTone, (int frequencyHz), { Module.lx.tone(frequencyHz); });
EM_JS(void, lxSilence, (), { Module.lx.silence(); });
EM_JS(int, lxFilesChanged, (), { return Module.lx.filesChanged() ? 1 : 0; });
// 1 when done.
EM_ASYNC_JS(int, lxStoreFiles, (), { return (await Module.lx.storeFiles()) ? 1 : 0; });
// UTF8ToString makes a JavaScript string of the bytes, so the caller's buffer need not outlive the
// call.
EM_JS(void, lxPrintout, (const char* utf8, int length), { Module.lx.printout(UTF8ToString(utf8, length)); });
EM_JS(void, lxWaiting, (int timeoutMs), { Module.lx.waiting(timeoutMs); });
// clang-format on

namespace platform::web::page {

void draw(const unsigned char* rgba, int width, int height) { lxDraw(rgba, width, height); }
int nextKey() { return lxNextKey(); }
void sleep(int ms) { lxSleep(ms); }
void tone(int frequencyHz) { lxTone(frequencyHz); }
void silence() { lxSilence(); }
bool filesChanged() { return lxFilesChanged() != 0; }
void storeFiles() { lxStoreFiles(); }
void printout(const char* utf8, int length) { lxPrintout(utf8, length); }
void waiting(int timeoutMs) { lxWaiting(timeoutMs); }
double nowMs() { return emscripten_get_now(); }

}  // namespace platform::web::page
