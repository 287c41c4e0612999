/*
 * Loads SDL once and fills the function table; later calls return the remembered result, so a
 * failed load is neither retried nor reported again.
 */
#include "platform/frontends/window/sdl_library.h"

#include "internal/shared_library.h"

namespace platform::window {

const SdlFunctions* sdl() {
  static bool tried = false;
  static bool usable = false;
  static SdlFunctions functions;
  if (tried) return usable ? &functions : nullptr;
  tried = true;
  static SharedLibrary library({"libSDL2-2.0.so.0", "libSDL2.so"});
  usable = library.isOpen();
// After the first failure the && skips the remaining binds, so the table is handed out only when
// complete.
#define LINGUATRIX_SDL_BIND(name) usable = usable && library.bind(functions.name, #name);
  LINGUATRIX_SDL_FUNCTIONS(LINGUATRIX_SDL_BIND)
#undef LINGUATRIX_SDL_BIND
  if (!usable) {
    reportMissingFeature("Kein eigenes Fenster: " + library.name() + " (Paket libsdl2-2.0-0) lässt sich nicht laden (" +
                         library.error() + ").");
  }
  return usable ? &functions : nullptr;
}

}  // namespace platform::window
