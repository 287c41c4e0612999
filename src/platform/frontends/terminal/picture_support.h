// How the terminal can show the graphics screen, and the terminal's answers
// to the questions asked about it. Pure functions over what the environment,
// the terminal type and the terminal's replies say, so that every rule can be
// tested without a terminal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::terminal {

// How the picture reaches the terminal.
enum class PictureProtocol {
  symbols,  // Unicode block, quadrant and sextant symbols in colour
  sixel,    // DEC sixel graphics
  kitty,    // the kitty terminal's graphics protocol
};

const char* protocolName(PictureProtocol protocol);

// The environment variables that tell which terminal (or multiplexer) the
// program runs in.
struct TerminalEnvironment {
  std::string kittyWindowId;  // KITTY_WINDOW_ID: set by kitty in its windows
  std::string tmux;           // TMUX: set inside tmux
  std::string screenSession;  // STY: set inside GNU screen
  std::string termProgram;    // TERM_PROGRAM
  std::string colourTerm;     // COLORTERM

  static TerminalEnvironment ofProcess();
};

struct TerminalTraits {
  std::string term;  // the terminal type (TERM)
  TerminalEnvironment environment;
  // The parameters of the terminal's primary device attributes reply
  // (ESC [ ? 62 ; 4 ; 22 c gives 62, 4, 22); empty when none came.
  std::optional<std::vector<int>> deviceAttributes;
};

// Inside tmux or GNU screen: what reaches the outer terminal is the
// multiplexer's business, and the outer terminal's variables (KITTY_WINDOW_ID)
// are inherited and say nothing about the multiplexer.
bool insideMultiplexer(const TerminalTraits& traits);

// The rules:
// - inside a multiplexer, never kitty graphics (the multiplexer would need a
//   pass-through that breaks on every redraw of its own); sixel only when the
//   multiplexer itself answers the device attributes with sixel support (a
//   tmux built with sixel images draws them itself); symbols otherwise.
// - kitty graphics for TERM xterm-kitty or xterm-ghostty, or KITTY_WINDOW_ID
//   with a generic xterm type (kitty users set TERM=xterm-256color).
// - sixel when the device attributes list feature 4, or for a terminal type
//   known to draw sixels (foot, mlterm, yaft, contour, wezterm).
// - symbols otherwise.
PictureProtocol choosePictureProtocol(const TerminalTraits& traits);

// Whether the device attributes could still change the choice, so that it is
// worth asking the terminal for them.
bool deviceAttributesMatter(const TerminalTraits& traits);

// Whether a device attributes reply lists sixel graphics (feature 4 after the
// device class).
bool listsSixels(const std::vector<int>& parameters);

// Colours for the symbol picture.
enum class SymbolColours { none, eight, sixteen, indexed256, direct };

// From the terminal's colour count (terminfo colors), its direct-colour flag
// (terminfo RGB) and COLORTERM; GNU screen gets no direct colour, as it
// cannot pass it on.
SymbolColours chooseSymbolColours(int colours, bool rgbFlag, const TerminalTraits& traits);

// An answer of the terminal among the input bytes.
enum class ReplyKind {
  none,              // the bytes are no reply: keys
  incomplete,        // the start of a reply: wait for more bytes
  deviceAttributes,  // ESC [ ? Ps ; ... c
  cellSize,          // ESC [ 6 ; height ; width t (pixels of a cell)
  background,        // ESC ] 11 ; rgb:R/G/B, ended by BEL or ESC backslash
  other,             // another reply (ESC [ ? ... or an APC of the graphics protocol): dropped
};

struct TerminalReply {
  ReplyKind kind = ReplyKind::none;
  std::size_t length = 0;  // bytes the reply takes
  // The numbers of a device attributes or cell size reply; of a background
  // reply red, green and blue, each 0 to 65535.
  std::vector<int> parameters;
  friend bool operator==(const TerminalReply&, const TerminalReply&) = default;
};

// Recognises a reply at the start of bytes. noMoreBytes: nothing further
// will come for now; then a cut-off reply is dropped as other.
// Pre: bytes is not empty.
TerminalReply parseTerminalReply(std::span<const std::uint8_t> bytes, bool noMoreBytes);

// Whether a background colour (red, green, blue, each 0 to 65535) is light:
// its luminance is above the middle.
bool isLightBackground(const std::vector<int>& rgb);

// The part of the cell area the 4:3 picture fills: as large as fits with
// its aspect kept, centred.
struct PictureArea {
  int column = 0;
  int row = 0;
  int columns = 0;
  int rows = 0;
  friend bool operator==(const PictureArea&, const PictureArea&) = default;
};

// Pre: every argument is positive.
PictureArea fitPicture(int areaColumns, int areaRows, int cellWidthPx, int cellHeightPx);

}  // namespace platform::terminal
