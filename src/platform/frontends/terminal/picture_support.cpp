#include "platform/frontends/terminal/picture_support.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace platform::terminal {

namespace {

constexpr std::uint8_t escByte = 0x1B;
// Longest control sequence taken as a reply; a graphics protocol answer
// carries a short message and may be longer.
constexpr std::size_t maxSequenceLength = 64;
constexpr std::size_t maxGraphicsReplyLength = 1024;

// Terminal types that draw sixels (with their variants: foot-extra,
// mlterm-256color, yaft-256color, contour-latest, ...).
constexpr std::array<std::string_view, 5> sixelTerminalFamilies = {"foot", "mlterm", "yaft", "contour", "wezterm"};

bool isFamily(std::string_view term, std::string_view family) {
  return term == family || (term.size() > family.size() && term.starts_with(family) && term[family.size()] == '-');
}

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

const char* protocolName(PictureProtocol protocol) {
  switch (protocol) {
    case PictureProtocol::symbols: return "symbols";
    case PictureProtocol::sixel: return "sixel";
    case PictureProtocol::kitty: return "kitty";
  }
  return "?";
}

TerminalEnvironment TerminalEnvironment::ofProcess() {
  return {variable("KITTY_WINDOW_ID"), variable("TMUX"), variable("STY"), variable("TERM_PROGRAM"),
          variable("COLORTERM")};
}

bool insideMultiplexer(const TerminalTraits& traits) {
  const TerminalEnvironment& env = traits.environment;
  return !env.tmux.empty() || !env.screenSession.empty() || env.termProgram == "tmux" ||
         isFamily(traits.term, "tmux") || isFamily(traits.term, "screen") || traits.term.starts_with("screen.") ||
         traits.term.starts_with("tmux.");
}

bool listsSixels(const std::vector<int>& parameters) {
  // The first number is the device class; the features follow it.
  return parameters.size() > 1 && std::find(parameters.begin() + 1, parameters.end(), 4) != parameters.end();
}

namespace {

bool kittyByType(const TerminalTraits& traits) {
  if (traits.term == "xterm-kitty" || traits.term == "xterm-ghostty") return true;
  return !traits.environment.kittyWindowId.empty() && isFamily(traits.term, "xterm");
}

bool sixelsByType(const TerminalTraits& traits) {
  return std::any_of(sixelTerminalFamilies.begin(), sixelTerminalFamilies.end(),
                     [&](std::string_view family) { return isFamily(traits.term, family); });
}

}  // namespace

PictureProtocol choosePictureProtocol(const TerminalTraits& traits) {
  const bool sixelReply = traits.deviceAttributes && listsSixels(*traits.deviceAttributes);
  if (insideMultiplexer(traits)) return sixelReply ? PictureProtocol::sixel : PictureProtocol::symbols;
  if (kittyByType(traits)) return PictureProtocol::kitty;
  if (sixelReply || sixelsByType(traits)) return PictureProtocol::sixel;
  return PictureProtocol::symbols;
}

bool deviceAttributesMatter(const TerminalTraits& traits) {
  return insideMultiplexer(traits) || !(kittyByType(traits) || sixelsByType(traits));
}

SymbolColours chooseSymbolColours(int colours, bool rgbFlag, const TerminalTraits& traits) {
  const std::string& colourTerm = traits.environment.colourTerm;
  const bool screen = !traits.environment.screenSession.empty() || isFamily(traits.term, "screen") ||
                      traits.term.starts_with("screen.");
  if (!screen && colours >= 8 && (rgbFlag || colourTerm == "truecolor" || colourTerm == "24bit")) {
    return SymbolColours::direct;
  }
  if (colours >= 256) return SymbolColours::indexed256;
  if (colours >= 16) return SymbolColours::sixteen;
  if (colours >= 8) return SymbolColours::eight;
  return SymbolColours::none;
}

namespace {

TerminalReply reply(ReplyKind kind, std::size_t length, std::vector<int> parameters = {}) {
  return {kind, length, std::move(parameters)};
}

// A control sequence after ESC [ : parameters (digits and ';'), then other
// parameter or intermediate bytes, then the final byte.
struct ControlSequence {
  bool complete = false;
  bool tooLong = false;
  std::size_t length = 0;
  std::vector<int> parameters;
  bool plainParameters = true;  // only digits and ';' before the final byte
  std::uint8_t final = 0;       // 0: the bytes ran out first
};

ControlSequence readControlSequence(std::span<const std::uint8_t> bytes, std::size_t start) {
  ControlSequence seq;
  int number = 0;
  bool haveNumber = false;
  for (std::size_t i = start; i < bytes.size(); ++i) {
    if (i >= maxSequenceLength) {
      seq.tooLong = true;
      seq.length = i;
      return seq;
    }
    const std::uint8_t b = bytes[i];
    if (b >= '0' && b <= '9') {
      number = std::min(number * 10 + (b - '0'), 99999);
      haveNumber = true;
    } else if (b == ';') {
      seq.parameters.push_back(haveNumber ? number : 0);
      number = 0;
      haveNumber = false;
    } else if (b >= 0x20 && b <= 0x3F) {
      seq.plainParameters = false;
    } else {
      if (haveNumber || !seq.parameters.empty()) seq.parameters.push_back(haveNumber ? number : 0);
      seq.final = b;
      seq.complete = b >= 0x40 && b <= 0x7E;
      // A byte that cannot end the sequence breaks it off and is not part of it.
      seq.length = seq.complete ? i + 1 : i;
      return seq;
    }
  }
  seq.length = bytes.size();
  return seq;
}

// An APC of the graphics protocol: ESC _ G ... ESC backslash.
TerminalReply graphicsReply(std::span<const std::uint8_t> bytes, bool noMoreBytes) {
  for (std::size_t i = 3; i + 1 < bytes.size(); ++i) {
    if (bytes[i] == escByte && bytes[i + 1] == '\\') return reply(ReplyKind::other, i + 2);
  }
  if (bytes.size() >= maxGraphicsReplyLength || noMoreBytes) return reply(ReplyKind::other, bytes.size());
  return reply(ReplyKind::incomplete, 0);
}

}  // namespace

TerminalReply parseTerminalReply(std::span<const std::uint8_t> bytes, bool noMoreBytes) {
  if (bytes.empty() || bytes[0] != escByte) return reply(ReplyKind::none, 0);
  if (bytes.size() < 2) return reply(noMoreBytes ? ReplyKind::none : ReplyKind::incomplete, 0);
  if (bytes[1] == '_') {
    // Alt+_ alone is a key; ESC _ G starts an answer of the graphics protocol.
    if (bytes.size() < 3) return reply(noMoreBytes ? ReplyKind::none : ReplyKind::incomplete, 0);
    return bytes[2] == 'G' ? graphicsReply(bytes, noMoreBytes) : reply(ReplyKind::none, 0);
  }
  if (bytes[1] != '[') return reply(ReplyKind::none, 0);
  if (bytes.size() < 3) return reply(noMoreBytes ? ReplyKind::none : ReplyKind::incomplete, 0);

  if (bytes[2] == '?') {
    // No key sends ESC [ ?: whatever follows is an answer.
    const ControlSequence seq = readControlSequence(bytes, 3);
    if (seq.tooLong) return reply(ReplyKind::other, seq.length);
    if (seq.length == bytes.size() && !seq.complete && seq.final == 0) {
      return noMoreBytes ? reply(ReplyKind::other, bytes.size()) : reply(ReplyKind::incomplete, 0);
    }
    if (seq.complete && seq.final == 'c' && seq.plainParameters) {
      return reply(ReplyKind::deviceAttributes, seq.length, seq.parameters);
    }
    return reply(ReplyKind::other, seq.length);
  }
  if (bytes[2] == '6') {
    // ESC [ 6 ; h ; w t, or a key sequence that begins alike (ESC [ 6 ~ is Page Down).
    const ControlSequence seq = readControlSequence(bytes, 2);
    if (seq.tooLong) return reply(ReplyKind::none, 0);
    if (seq.length == bytes.size() && !seq.complete && seq.final == 0) {
      return reply(noMoreBytes ? ReplyKind::none : ReplyKind::incomplete, 0);
    }
    if (seq.complete && seq.final == 't' && seq.plainParameters && seq.parameters.size() == 3 &&
        seq.parameters[0] == 6) {
      return reply(ReplyKind::cellSize, seq.length, {seq.parameters[1], seq.parameters[2]});
    }
  }
  return reply(ReplyKind::none, 0);
}

PictureArea fitPicture(int areaColumns, int areaRows, int cellWidthPx, int cellHeightPx) {
  // Widths and heights in pixels of the terminal's cells.
  const long areaWidth = static_cast<long>(areaColumns) * cellWidthPx;
  const long areaHeight = static_cast<long>(areaRows) * cellHeightPx;
  PictureArea area;
  if (areaWidth * 3 >= areaHeight * 4) {
    // The height limits: rows as given, columns for a 4:3 width.
    area.rows = areaRows;
    area.columns = static_cast<int>((areaHeight * 4 + 3L * cellWidthPx / 2) / (3L * cellWidthPx));
  } else {
    area.columns = areaColumns;
    area.rows = static_cast<int>((areaWidth * 3 + 4L * cellHeightPx / 2) / (4L * cellHeightPx));
  }
  area.columns = std::clamp(area.columns, 1, areaColumns);
  area.rows = std::clamp(area.rows, 1, areaRows);
  area.column = (areaColumns - area.columns) / 2;
  area.row = (areaRows - area.rows) / 2;
  return area;
}

}  // namespace platform::terminal
