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

// One component of a colour as X11 writes it: one to four hex
// digits, scaled to 0-65535; -1 when it is none.
int colourComponent(std::string_view digits) {
  if (digits.empty() || digits.size() > 4) return -1;
  int value = 0;
  for (const char c : digits) {
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return -1;
    }
    value = value * 16 + digit;
  }
  const int largest = (1 << (4 * static_cast<int>(digits.size()))) - 1;
  return static_cast<int>(static_cast<long>(value) * 65535 / largest);
}

// "rgb:RRRR/GGGG/BBBB" as the terminal reports a colour; empty when it is
// another form.
std::vector<int> rgbColour(std::string_view reported) {
  if (!reported.starts_with("rgb:")) return {};
  reported.remove_prefix(4);
  std::vector<int> rgb;
  for (;;) {
    const std::size_t slash = reported.find('/');
    const int component = colourComponent(reported.substr(0, slash));
    if (component < 0 || rgb.size() == 3) return {};
    rgb.push_back(component);
    if (slash == std::string_view::npos) break;
    reported.remove_prefix(slash + 1);
  }
  if (rgb.size() != 3) return {};
  return rgb;
}

// ESC ] 11 ; colour, ended by BEL or the string terminator ESC backslash.
// A shorter start of it is Alt+] (and what follows) once nothing more comes.
TerminalReply backgroundReply(std::span<const std::uint8_t> bytes, bool noMoreBytes) {
  constexpr std::string_view start = "\033]11;";
  const std::size_t compared = std::min(bytes.size(), start.size());
  if (!std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(compared), start.begin())) {
    return reply(ReplyKind::none, 0);
  }
  if (bytes.size() < start.size()) return reply(noMoreBytes ? ReplyKind::none : ReplyKind::incomplete, 0);
  for (std::size_t i = start.size(); i < bytes.size(); ++i) {
    if (i >= maxSequenceLength) return reply(ReplyKind::other, i);
    std::size_t end = 0;
    if (bytes[i] == 0x07) {
      end = i + 1;
    } else if (bytes[i] == escByte) {
      if (i + 1 == bytes.size()) return noMoreBytes ? reply(ReplyKind::other, i) : reply(ReplyKind::incomplete, 0);
      // Anything but the terminator: the reply was cut off where a new
      // sequence begins.
      if (bytes[i + 1] != '\\') return reply(ReplyKind::other, i);
      end = i + 2;
    } else {
      continue;
    }
    const std::string_view colour(reinterpret_cast<const char*>(bytes.data()) + start.size(), i - start.size());
    std::vector<int> rgb = rgbColour(colour);
    return rgb.empty() ? reply(ReplyKind::other, end) : reply(ReplyKind::background, end, std::move(rgb));
  }
  return noMoreBytes ? reply(ReplyKind::other, bytes.size()) : reply(ReplyKind::incomplete, 0);
}

}  // namespace

bool isLightBackground(const std::vector<int>& rgb) {
  if (rgb.size() != 3) return false;
  // Relative luminance (Rec. 709 weights, in ten-thousandths).
  const long luminance = 2126L * rgb[0] + 7152L * rgb[1] + 722L * rgb[2];
  return luminance > 5000L * 65535;
}

TerminalReply parseTerminalReply(std::span<const std::uint8_t> bytes, bool noMoreBytes) {
  if (bytes.empty() || bytes[0] != escByte) return reply(ReplyKind::none, 0);
  if (bytes.size() < 2) return reply(noMoreBytes ? ReplyKind::none : ReplyKind::incomplete, 0);
  if (bytes[1] == '_') {
    // Alt+_ alone is a key; ESC _ G starts an answer of the graphics protocol.
    if (bytes.size() < 3) return reply(noMoreBytes ? ReplyKind::none : ReplyKind::incomplete, 0);
    return bytes[2] == 'G' ? graphicsReply(bytes, noMoreBytes) : reply(ReplyKind::none, 0);
  }
  if (bytes[1] == ']') return backgroundReply(bytes, noMoreBytes);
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
