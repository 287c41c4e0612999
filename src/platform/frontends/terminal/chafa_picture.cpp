#include "platform/frontends/terminal/chafa_picture.h"

#include <chafa.h>

#include <string_view>

#include "internal/machine.h"
#include "internal/shared_library.h"

namespace platform::terminal {

namespace {

// libchafa, opened when the first picture is shown in a terminal (dlopen):
// a run of text screens loads neither it nor GLib. Each function is a member
// under its own name.
// clang-format off
#define LINGUATRIX_CHAFA_FUNCTIONS(X) \
  X(chafa_canvas_config_new) \
  X(chafa_canvas_config_set_canvas_mode) \
  X(chafa_canvas_config_set_cell_geometry) \
  X(chafa_canvas_config_set_dither_mode) \
  X(chafa_canvas_config_set_geometry) \
  X(chafa_canvas_config_set_optimizations) \
  X(chafa_canvas_config_set_pixel_mode) \
  X(chafa_canvas_config_set_preprocessing_enabled) \
  X(chafa_canvas_config_set_symbol_map) \
  X(chafa_canvas_config_set_work_factor) \
  X(chafa_canvas_config_unref) \
  X(chafa_canvas_draw_all_pixels) \
  X(chafa_canvas_new) \
  X(chafa_canvas_print) \
  X(chafa_canvas_unref) \
  X(chafa_set_n_threads) \
  X(chafa_symbol_map_add_by_tags) \
  X(chafa_symbol_map_new) \
  X(chafa_symbol_map_remove_by_tags) \
  X(chafa_symbol_map_unref) \
  X(chafa_term_db_get_default) \
  X(chafa_term_db_get_fallback_info) \
  X(chafa_term_info_unref) \
  X(g_string_free)
// clang-format on

struct ChafaFunctions {
// The argument names a function, so it stands bare.
#define LINGUATRIX_CHAFA_MEMBER(name) decltype(&::name) name = nullptr;  // NOLINT(bugprone-macro-parentheses)
  LINGUATRIX_CHAFA_FUNCTIONS(LINGUATRIX_CHAFA_MEMBER)
#undef LINGUATRIX_CHAFA_MEMBER
};

const ChafaFunctions* chafa() {
  static bool tried = false;
  static bool usable = false;
  static ChafaFunctions functions;
  if (tried) return usable ? &functions : nullptr;
  tried = true;
  // GLib's g_string_free is found through libchafa's own dependencies.
  static SharedLibrary library({"libchafa.so.0"});
  usable = library.isOpen();
#define LINGUATRIX_CHAFA_BIND(name) usable = usable && library.bind(functions.name, #name);
  LINGUATRIX_CHAFA_FUNCTIONS(LINGUATRIX_CHAFA_BIND)
#undef LINGUATRIX_CHAFA_BIND
  if (!usable) {
    reportMissingFeature("Grafikbilder im Terminal nur in groben Blöcken: " + library.name() +
                         " (Paket libchafa0) lässt sich nicht laden (" + library.error() + ").");
  }
  return usable ? &functions : nullptr;
}

ChafaCanvasMode canvasMode(PictureProtocol protocol, SymbolColours colours) {
  if (protocol != PictureProtocol::symbols) return CHAFA_CANVAS_MODE_TRUECOLOR;
  switch (colours) {
    case SymbolColours::direct: return CHAFA_CANVAS_MODE_TRUECOLOR;
    case SymbolColours::indexed256: return CHAFA_CANVAS_MODE_INDEXED_240;
    case SymbolColours::sixteen: return CHAFA_CANVAS_MODE_INDEXED_16;
    case SymbolColours::eight: return CHAFA_CANVAS_MODE_INDEXED_8;
    case SymbolColours::none: return CHAFA_CANVAS_MODE_FGBG_BGFG;
  }
  return CHAFA_CANVAS_MODE_INDEXED_16;
}

ChafaPixelMode pixelMode(PictureProtocol protocol) {
  switch (protocol) {
    case PictureProtocol::sixel: return CHAFA_PIXEL_MODE_SIXELS;
    case PictureProtocol::kitty: return CHAFA_PIXEL_MODE_KITTY;
    case PictureProtocol::symbols: break;
  }
  return CHAFA_PIXEL_MODE_SYMBOLS;
}

}  // namespace

bool ChafaPicture::available() { return chafa() != nullptr; }

struct ChafaPicture::Library {
  const ChafaFunctions& f = *chafa();
  ChafaTermInfo* termInfo = nullptr;
  ChafaSymbolMap* symbols = nullptr;
  ChafaCanvas* canvas = nullptr;
  int columns = 0, rows = 0, cellWidthPx = 0, cellHeightPx = 0;  // of the canvas

  ~Library() {
    if (canvas) f.chafa_canvas_unref(canvas);
    if (symbols) f.chafa_symbol_map_unref(symbols);
    if (termInfo) f.chafa_term_info_unref(termInfo);
  }
};

ChafaPicture::ChafaPicture(PictureProtocol protocol, SymbolColours colours)
    : protocol_(protocol), colours_(colours), library_(std::make_unique<Library>()) {
  const ChafaFunctions& f = library_->f;
  // The sequences of a modern xterm-like terminal: SGR colours, sixels and
  // the kitty protocol; which of them are used is the canvas's choice.
  // One thread: the program is single-threaded, and worker threads would
  // keep their memory after the picture has gone.
  f.chafa_set_n_threads(1);
  library_->termInfo = f.chafa_term_db_get_fallback_info(f.chafa_term_db_get_default());
  library_->symbols = f.chafa_symbol_map_new();
  // Blocks, quadrants and sextants draw a cell as 2x3 or finer patches of
  // two colours; a solid block rather than a blank, so that every cell of
  // the picture carries its colour in the foreground as well.
  f.chafa_symbol_map_add_by_tags(
      library_->symbols,
      static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_QUAD | CHAFA_SYMBOL_TAG_SEXTANT |
                                   CHAFA_SYMBOL_TAG_HALF | CHAFA_SYMBOL_TAG_SOLID));
  f.chafa_symbol_map_remove_by_tags(
      library_->symbols,
      static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BAD | CHAFA_SYMBOL_TAG_WIDE | CHAFA_SYMBOL_TAG_SPACE));
}

ChafaPicture::~ChafaPicture() = default;

std::vector<std::string> ChafaPicture::encode(const std::vector<std::uint32_t>& rgb, int columns, int rows,
                                              int cellWidthPx, int cellHeightPx) {
  Library& lib = *library_;
  const ChafaFunctions& f = lib.f;
  if (protocol_ == PictureProtocol::kitty) {
    // The terminal scales the image to the cells itself: the picture's own
    // resolution is enough.
    cellWidthPx = (VideoMemory::width + columns - 1) / columns;
    cellHeightPx = (VideoMemory::height + rows - 1) / rows;
  }
  if (!lib.canvas || lib.columns != columns || lib.rows != rows || lib.cellWidthPx != cellWidthPx ||
      lib.cellHeightPx != cellHeightPx) {
    if (lib.canvas) f.chafa_canvas_unref(lib.canvas);
    ChafaCanvasConfig* config = f.chafa_canvas_config_new();
    f.chafa_canvas_config_set_geometry(config, columns, rows);
    f.chafa_canvas_config_set_pixel_mode(config, pixelMode(protocol_));
    f.chafa_canvas_config_set_canvas_mode(config, canvasMode(protocol_, colours_));
    if (protocol_ != PictureProtocol::symbols)
      f.chafa_canvas_config_set_cell_geometry(config, cellWidthPx, cellHeightPx);
    f.chafa_canvas_config_set_symbol_map(config, lib.symbols);
    // A picture of 16 flat colours: no dithering, no contrast boost, and no
    // cursor movements or repeat counts in the output that a terminal might
    // not know.
    f.chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
    f.chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
    f.chafa_canvas_config_set_optimizations(config, CHAFA_OPTIMIZATION_REUSE_ATTRIBUTES);
    f.chafa_canvas_config_set_work_factor(config, 0.5f);
    lib.canvas = f.chafa_canvas_new(config);
    f.chafa_canvas_config_unref(config);
    lib.columns = columns;
    lib.rows = rows;
    lib.cellWidthPx = cellWidthPx;
    lib.cellHeightPx = cellHeightPx;
  }

  rgba_.resize(rgb.size() * 4);
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    rgba_[i * 4] = static_cast<std::uint8_t>(rgb[i] >> 16);
    rgba_[i * 4 + 1] = static_cast<std::uint8_t>(rgb[i] >> 8);
    rgba_[i * 4 + 2] = static_cast<std::uint8_t>(rgb[i]);
    rgba_[i * 4 + 3] = 255;
  }
  f.chafa_canvas_draw_all_pixels(lib.canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba_.data(), VideoMemory::width,
                                 VideoMemory::height, VideoMemory::width * 4);
  GString* printed = f.chafa_canvas_print(lib.canvas, lib.termInfo);
  std::string text(printed->str, printed->len);
  (f.g_string_free)(printed, TRUE);

  std::vector<std::string> parts;
  if (protocol_ == PictureProtocol::symbols) {
    // Rows are separated by newlines; each ends with a reset of the colours.
    std::size_t start = 0;
    while (start <= text.size()) {
      const std::size_t end = text.find('\n', start);
      parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return parts;
  }
  if (protocol_ == PictureProtocol::kitty) {
    // No answer from the terminal (it would arrive as input) and no cursor
    // movement (it could scroll the screen at the bottom row).
    constexpr std::string_view apc = "\033_G";
    if (text.starts_with(apc)) text.insert(apc.size(), "q=2,C=1,");
  }
  parts.push_back(std::move(text));
  return parts;
}

}  // namespace platform::terminal
