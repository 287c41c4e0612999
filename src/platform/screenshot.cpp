/*
 * Turns the machine's screen into an RGB image and writes it as a PNG file. saveScreenshot()
 * chains the two steps: screenImage() draws the graphics frame or the text cells into 0xRRGGBB
 * pixels, and writePng() passes them to libpng row by row. libpng is reached only through function
 * pointers looked up at run time, and writePng() returns false when loading, opening the file or
 * encoding fails.
 */
#include "internal/screenshot.h"

#ifndef LINGUATRIX_NO_PNG
#include <dlfcn.h>
#include <png.h>
#endif

#include <csetjmp>
#include <cstdio>

#include "internal/frame.h"
#include "platform/font_data.h"

namespace platform {

ScreenImage screenImage(const Machine& state) {
  ScreenImage image;
  if (state.mode == VideoMode::graphics) {
    image.width = VideoMemory::width;
    image.height = VideoMemory::height;
    renderGraphicsFrame(state, image.rgb);
    return image;
  }
  constexpr int cellWidth = 8, cellHeight = 16;
  image.width = screenColumns * cellWidth;
  image.height = screenRows * cellHeight;
  image.rgb.assign(static_cast<std::size_t>(image.width * image.height), 0);
  for (int row = 0; row < screenRows; ++row) {
    for (int column = 0; column < screenColumns; ++column) {
      const Cell& cell = state.cells[static_cast<std::size_t>(row * screenColumns + column)];
      const std::uint32_t fg = textPalette[cell.attr & 15];
      // The background takes only three bits, so bit 7 of the attribute has no effect here: 0x1F
      // and 0x9F both give foreground 15 on background 1.
      const std::uint32_t bg = textPalette[(cell.attr >> 4) & 7];
      const auto& glyph = fontdata::bitmapFont8x8[cell.ch];
      for (int y = 0; y < cellHeight; ++y) {
        // The font has 8 rows for a cell of 16, so each row is drawn twice: y 0 and 1 use
        // glyph[0], y 14 and 15 use glyph[7].
        const std::uint8_t bits = glyph[y / 2];
        // The highest bit is the leftmost pixel: x = 0 tests 0x80, x = 7 tests 0x01.
        for (int x = 0; x < cellWidth; ++x) {
          image.rgb[static_cast<std::size_t>((row * cellHeight + y) * image.width + column * cellWidth + x)] =
              (bits & (0x80 >> x)) ? fg : bg;
        }
      }
    }
  }
  return image;
}

#ifdef LINGUATRIX_NO_PNG
// The browser build has no libpng: no PNG is written there.
bool writePng(const ScreenImage&, const std::string&) { return false; }
#else
namespace {

// libpng is opened at the first PNG, so that a headless run that writes
// none starts without loading it (and zlib) at all.
struct PngLibrary {
  decltype(&png_create_write_struct) createWriteStruct = nullptr;
  decltype(&png_create_info_struct) createInfoStruct = nullptr;
  decltype(&png_destroy_write_struct) destroyWriteStruct = nullptr;
  decltype(&png_set_longjmp_fn) setLongjmpFn = nullptr;
  decltype(&png_init_io) initIo = nullptr;
  decltype(&png_set_IHDR) setIhdr = nullptr;
  decltype(&png_write_info) writeInfo = nullptr;
  decltype(&png_write_row) writeRow = nullptr;
  decltype(&png_write_end) writeEnd = nullptr;
};

template <typename Function>
bool bind(void* library, const char* name, Function& function) {
  // Function is deduced from the field passed in, so the cast takes the signature that png.h
  // declares.
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// The library's functions, or null when it cannot be opened.
const PngLibrary* pngLibrary() {
  // The static runs the loading once. A failure is remembered as null and not tried again, and the
  // library is not closed after success, so the pointers stay valid.
  static const PngLibrary* const loaded = []() -> const PngLibrary* {
    void* library = dlopen("libpng16.so.16", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static PngLibrary functions;
    const bool complete =
        bind(library, "png_create_write_struct", functions.createWriteStruct) &&
        bind(library, "png_create_info_struct", functions.createInfoStruct) &&
        bind(library, "png_destroy_write_struct", functions.destroyWriteStruct) &&
        bind(library, "png_set_longjmp_fn", functions.setLongjmpFn) && bind(library, "png_init_io", functions.initIo) &&
        bind(library, "png_set_IHDR", functions.setIhdr) && bind(library, "png_write_info", functions.writeInfo) &&
        bind(library, "png_write_row", functions.writeRow) && bind(library, "png_write_end", functions.writeEnd);
    // A table with even one missing function is not handed out, so callers need no check per
    // pointer.
    return complete ? &functions : nullptr;
  }();
  return loaded;
}

}  // namespace

bool writePng(const ScreenImage& image, const std::string& path) {
  const PngLibrary* lib = pngLibrary();
  if (!lib) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = lib->createWriteStruct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? lib->createInfoStruct(png) : nullptr;
  if (!png || !info) {
    // libpng accepts null pointers here, so one call covers both a failed write structure and a
    // failed info structure.
    lib->destroyWriteStruct(&png, &info);
    std::fclose(file);
    return false;
  }
  // Must stand before the setjmp: a longjmp past the vector's construction would skip its
  // destructor.
  std::vector<png_byte> row(static_cast<std::size_t>(image.width) * 3);
  // What png_jmpbuf() does, through the opened library.
  if (setjmp(*lib->setLongjmpFn(png, std::longjmp, sizeof(std::jmp_buf)))) {
    // An error in a libpng call below jumps back to the setjmp, which then returns nonzero and
    // leads here.
    lib->destroyWriteStruct(&png, &info);
    std::fclose(file);
    return false;
  }
  lib->initIo(png, file);
  lib->setIhdr(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  lib->writeInfo(png, info);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.rgb[static_cast<std::size_t>(y * image.width + x)];
      // PNG wants red, green, blue in that order: 0x00AA5500 becomes the bytes AA 55 00.
      row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(p >> 16);
      row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(p >> 8);
      row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(p);
    }
    lib->writeRow(png, row.data());
  }
  lib->writeEnd(png, nullptr);
  lib->destroyWriteStruct(&png, &info);
  // Closing flushes what stdio still buffers, so a write that fails only now also makes the result
  // false.
  return std::fclose(file) == 0;
}

#endif

bool saveScreenshot(const Machine& state, const std::string& path) { return writePng(screenImage(state), path); }

}  // namespace platform
