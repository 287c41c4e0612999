// Fuzzing the title-picture decoder: any file, however short or long, is
// decoded within the video memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "internal/machine.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/title_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool installed = [] {
    platform::installFrontend(std::make_unique<platform::headless::HeadlessFrontend>());
    platform::machine().reset();
    return true;
  }();
  (void)installed;
  const int rows = platform::decodeTitlePicture(std::span<const std::uint8_t>(data, size));
  if (rows < 0 || rows > platform::titlePictureRows) __builtin_trap();
  return 0;
}
