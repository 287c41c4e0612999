// SDL2, opened with the dynamic loader when a window is to be opened: a run
// in the terminal or headless loads neither SDL nor what it brings (X11,
// Wayland, audio). The program is built against SDL's headers only.
#pragma once

#include <SDL.h>

namespace platform::window {

// Every SDL function the window uses; each is a member of SdlFunctions under
// its own name.
// clang-format off
#define LINGUATRIX_SDL_FUNCTIONS(X) \
  X(SDL_Init) \
  X(SDL_InitSubSystem) \
  X(SDL_QuitSubSystem) \
  X(SDL_Quit) \
  X(SDL_SetHint) \
  X(SDL_GetError) \
  X(SDL_GetCurrentVideoDriver) \
  X(SDL_GetDisplayUsableBounds) \
  X(SDL_CreateWindow) \
  X(SDL_DestroyWindow) \
  X(SDL_SetWindowTitle) \
  X(SDL_GetWindowFlags) \
  X(SDL_SetWindowFullscreen) \
  X(SDL_GetWindowSize) \
  X(SDL_GetWindowSurface) \
  X(SDL_UpdateWindowSurfaceRects) \
  X(SDL_ConvertPixels) \
  X(SDL_PollEvent) \
  X(SDL_WaitEvent) \
  X(SDL_WaitEventTimeout) \
  X(SDL_EventState) \
  X(SDL_StartTextInput) \
  X(SDL_OpenAudioDevice) \
  X(SDL_CloseAudioDevice) \
  X(SDL_PauseAudioDevice) \
  X(SDL_LockAudioDevice) \
  X(SDL_UnlockAudioDevice)
// clang-format on

struct SdlFunctions {
// The argument names a function, so it stands bare.
#define LINGUATRIX_SDL_MEMBER(name) decltype(&::name) name = nullptr;  // NOLINT(bugprone-macro-parentheses)
  LINGUATRIX_SDL_FUNCTIONS(LINGUATRIX_SDL_MEMBER)
#undef LINGUATRIX_SDL_MEMBER
};

// SDL's functions, the library opened at the first call; nullptr when it
// cannot be opened or lacks a function (the end of the program then names
// the library).
const SdlFunctions* sdl();

}  // namespace platform::window
