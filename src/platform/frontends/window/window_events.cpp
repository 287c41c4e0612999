/*
 * Turns SDL's queued events into key strokes appended to state.keys, redraw requests to the
 * display and a noted close request. takeKeys empties the queue without waiting, while await
 * blocks for at most one event and leaves the others queued. Both pass events to handleEvent,
 * which only sets closeRequested_; the next takeKeys throws ProgramEnd for it.
 */
#include "platform/frontends/window/window_events.h"

#include "platform/frontends/window/key_mapping.h"
#include "platform/program.h"

namespace platform::window {

void WindowEvents::takeKeys(Machine& state) {
  SDL_Event event;
  while (sdl_.SDL_PollEvent(&event)) handleEvent(event, state);
  if (closeRequested_) throw ProgramEnd{0, {}};
}

void WindowEvents::await(Machine& state, int timeoutMs, WaitPurpose /*purpose*/) {
  if (timeoutMs == 0) return;
  SDL_Event event;
  // A negative timeout waits without limit.
  const bool got = timeoutMs < 0 ? sdl_.SDL_WaitEvent(&event) != 0 : sdl_.SDL_WaitEventTimeout(&event, timeoutMs) != 0;
  if (got) handleEvent(event, state);
}

void WindowEvents::handleEvent(const SDL_Event& event, Machine& state) {
  switch (event.type) {
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: display_.invalidate(); break;
        default: break;
      }
      break;
    case SDL_KEYDOWN: {
      const KeyDownResult result = mapKeyDown(event.key.keysym.sym, event.key.keysym.mod);
      // SDL reports a key press before the text it produces, so the flag set here decides about
      // the SDL_TEXTINPUT that follows. Each key press sets it afresh.
      suppressText_ = result.action != KeyAction::none;
      if (result.action == KeyAction::key) {
        state.keys.push_back(result.key);
      } else if (result.action == KeyAction::toggleFullScreen && !event.key.repeat) {
        display_.toggleFullScreen();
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

}  // namespace platform::window
