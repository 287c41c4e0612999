// The page's side of the browser frontend (Module.lx, set up by
// web/program-pre.js), as plain functions for the frontend's parts.
#pragma once

namespace platform::web::page {

void draw(const unsigned char* rgba, int width, int height);
// The next key the page queued (character plus 256 times the scan code), or -1.
int nextKey();
// Gives the browser its turn: resolves after ms (negative: no limit) or as
// soon as a key arrives.
void sleep(int ms);
void tone(int frequencyHz);
void silence();
// Whether the working folder changed since it was last written through.
bool filesChanged();
// Writes the working folder through to the browser's storage.
void storeFiles();
void printout(const char* utf8, int length);
// The program waits for a key (timeoutMs negative: for as long as it takes).
void waiting(int timeoutMs);
// Milliseconds on the page's monotonic clock.
double nowMs();

}  // namespace platform::web::page
