// The graphics screen encoded by libchafa for the terminal: sixels, the
// kitty graphics protocol, or colour block symbols. Only built when the
// library is there; the library's types stay inside the .cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/frontends/terminal/picture_support.h"

namespace platform::terminal {

class ChafaPicture {
 public:
  // Whether libchafa can be used: opened at the first call, which names it
  // for the end of the program when it cannot be.
  static bool available();

  // colours: what the symbol picture may use (ignored by the pixel protocols).
  // Pre: available().
  ChafaPicture(PictureProtocol protocol, SymbolColours colours);
  ~ChafaPicture();
  ChafaPicture(const ChafaPicture&) = delete;
  ChafaPicture& operator=(const ChafaPicture&) = delete;

  PictureProtocol protocol() const { return protocol_; }

  // Encodes a 640x480 frame (0xRRGGBB, as renderGraphicsFrame gives it) for
  // columns x rows cells of cellWidthPx x cellHeightPx pixels. For symbols:
  // one string per row, each complete in itself (colours set at its start,
  // reset at its end). For sixels and kitty: one string, drawn from the
  // cursor's cell; a kitty image leaves the cursor where it was.
  // Pre: every size is positive.
  std::vector<std::string> encode(const std::vector<std::uint32_t>& rgb, int columns, int rows, int cellWidthPx,
                                  int cellHeightPx);

 private:
  struct Library;
  PictureProtocol protocol_;
  SymbolColours colours_;
  std::unique_ptr<Library> library_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace platform::terminal
