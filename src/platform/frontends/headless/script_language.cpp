// The script language of latein-script and the tests, and the screen as
// text.
#include <charconv>

#include "internal/screenshot.h"
#include "platform/cp437.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/keyboard.h"
#include "platform/program.h"

namespace platform::headless {

// Tries the fixed names, then the function keys, then Alt with one character, and last a single
// character that stands for itself. The table is matched exactly, so "esc" is unknown. key is
// written only when the result is true.
bool parseKeyName(std::string_view name, KeyStroke& key) {
  struct Named {
    std::string_view name;
    KeyStroke key;
  };
  static constexpr Named named[] = {
      {"Esc", {27, scan::esc}},
      {"Enter", {13, scan::enter}},
      {"Return", {13, scan::enter}},
      {"Backspace", {8, scan::backspace}},
      {"Tab", {9, scan::tab}},
      {"Space", {' ', 57}},
      {"Up", {0, scan::up}},
      {"Down", {0, scan::down}},
      {"Left", {0, scan::left}},
      {"Right", {0, scan::right}},
      {"Home", {0, scan::home}},
      {"End", {0, scan::end}},
      {"PgUp", {0, scan::pageUp}},
      {"PgDn", {0, scan::pageDown}},
      {"Ins", {0, scan::insert}},
      {"Del", {0, scan::del}},
      {"Ctrl+Left", {0, scan::ctrlLeft}},
      {"Ctrl+Right", {0, scan::ctrlRight}},
      {"Ctrl+Home", {0, scan::ctrlHome}},
      {"Ctrl+End", {0, scan::ctrlEnd}},
      {"Ctrl+PgDn", {0, scan::ctrlPageDown}},
      {"Ctrl+PgUp", {0, scan::ctrlPageUp}},
      {"Ctrl+PrtSc", {0, scan::ctrlPrintScreen}},
      {"F11", {0, scan::f11}},
      {"F12", {0, scan::f12}},
      {"Shift+Tab", {0, scan::tab}},
  };
  for (const auto& n : named) {
    if (n.name == name) {
      key = n.key;
      return true;
    }
  }
  // first is the scan code of key 1 under this prefix, and the other nine follow it in sequence:
  // "Shift+F3" gives shiftF1 + 2. F11 and F12 lie outside that sequence, so the table above holds
  // them.
  auto functionKey = [&](std::string_view prefix, std::uint8_t first) {
    if (name.substr(0, prefix.size()) != prefix) return false;
    const std::string_view digits = name.substr(prefix.size());
    int number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The digits must fill the rest of the name: "F1x" stops early and is refused. A plain "F" has
    // no digits and fails here too, but is then read as a character at the end.
    if (ec != std::errc{} || end != digits.data() + digits.size() || number < 1 || number > 10) return false;
    key = {0, static_cast<std::uint8_t>(first + number - 1)};
    return true;
  };
  if (functionKey("F", scan::f1) || functionKey("Shift+F", scan::shiftF1) || functionKey("Ctrl+F", scan::ctrlF1) ||
      functionKey("Alt+F", scan::altF1)) {
    return true;
  }
  // Counts bytes, not characters: "Alt+" and an umlaut has six in UTF-8, passes this branch by and
  // ends as unknown, because it is still five characters after the conversion below.
  if (name.size() == 5 && name.substr(0, 4) == "Alt+") {
    const char c = name[4];
    if (c >= '1' && c <= '9') {
      key = {0, static_cast<std::uint8_t>(scan::alt1 + (c - '1'))};
      return true;
    }
    if (c == '0') {
      // The 0 key comes after 9 in the row of digits, so its code is nine above that of 1.
      key = {0, static_cast<std::uint8_t>(scan::alt1 + 9)};
      return true;
    }
    // Zero counts as no key for this character, and the name is then refused.
    if (const std::uint8_t code = scan::altLetter(c)) {
      key = {0, code};
      return true;
    }
    return false;
  }
  // The length is checked after the conversion, so "ä", two bytes in UTF-8, counts as one key.
  const auto bytes = cp437::fromUtf8(name, cp437::ControlMode::asControl);
  if (bytes && bytes->size() == 1) {
    key = characterKey(static_cast<std::uint8_t>((*bytes)[0]));
    return true;
  }
  return false;
}

// Adds each line to the frontend's script as soon as it is read. After a bad line the items of the
// earlier lines therefore stay queued, while the bad line itself adds nothing. error is written
// only on failure.
bool parseScript(std::string_view script, HeadlessFrontend& frontend, std::string& error) {
  int lineNumber = 0;
  while (!script.empty()) {
    const std::size_t lineEnd = script.find('\n');
    // On a last line without a newline lineEnd is npos, and substr then takes all that is left.
    std::string_view line = script.substr(0, lineEnd);
    script = lineEnd == std::string_view::npos ? std::string_view{} : script.substr(lineEnd + 1);
    // Counted before empty lines and comments are skipped, so that the number in a message matches
    // the script as written.
    ++lineNumber;
    // Removes the carriage return of a CRLF ending, which would otherwise become part of the last
    // key name or of the text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    // Only the first blank separates the command from the rest: with two blanks after "line", the
    // typed text begins with a blank.
    const std::string_view rest = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    auto fail = [&](std::string_view why) {
      error = "Zeile " + std::to_string(lineNumber) + ": " + std::string(why);
      return false;
    };
    if (line.empty() || line[0] == '#') continue;
    // The key names after the command word; false (and the message) on a bad one.
    auto keyNames = [&](std::vector<KeyStroke>& keys) {
      std::string_view names = rest;
      while (!names.empty()) {
        const std::size_t blank = names.find(' ');
        const std::string_view one = names.substr(0, blank);
        names = blank == std::string_view::npos ? std::string_view{} : names.substr(blank + 1);
        // Two blanks in a row, or one at the start, give an empty name, which is no error.
        if (one.empty()) continue;
        KeyStroke key;
        if (!parseKeyName(one, key)) return fail("unbekannte Taste \"" + std::string(one) + "\"");
        keys.push_back(key);
      }
      if (keys.empty()) return fail("\"" + std::string(word) + "\" ohne Taste");
      return true;
    };
    if (word == "key") {
      std::vector<KeyStroke> keys;
      if (!keyNames(keys)) return false;
      // Each key becomes an item of its own, so "key Up Up" serves two waits, whereas "text" and
      // "busy-key" put all their keys into one item.
      for (const KeyStroke& key : keys) frontend.addKey(key);
    } else if (word == "line" || word == "text") {
      const auto bytes = cp437::fromUtf8(rest, cp437::ControlMode::asControl);
      if (!bytes) return fail("Zeichen außerhalb von Codepage 437");
      if (word == "line") {
        frontend.addLine(*bytes);
      } else {
        std::vector<KeyStroke> keys;
        for (char c : *bytes) keys.push_back(characterKey(static_cast<std::uint8_t>(c)));
        // An item without keys would still use up a wait and give the program nothing.
        if (!keys.empty()) frontend.addKeys(keys);
      }
    } else if (word == "busy-key") {
      std::vector<KeyStroke> keys;
      if (!keyNames(keys)) return false;
      frontend.addKeysDuringWait(keys);
    } else if (word == "png") {
      if (rest.empty()) return fail("\"png\" ohne Dateinamen");
      // The action runs at a later wait, when the script's text may be gone, so it holds its own
      // copy of the path.
      std::string path(rest);
      frontend.addAction([path] {
        // Reads the machine when the action runs, so the picture shows the screen at that wait and
        // not at the time of parsing. A failed write ends the run through ProgramEnd.
        if (!saveScreenshot(machine(), path)) throw ProgramEnd{1, path + ": Bild kann nicht geschrieben werden", false};
      });
    } else if (word == "screen") {
      if (!rest.empty() && rest != "attributes") return fail("\"screen\" kennt nur \"attributes\"");
      frontend.addScreenRequest(rest == "attributes");
    } else {
      return fail("unbekannter Befehl \"" + std::string(word) + "\"");
    }
  }
  return true;
}

// Gathers a row's characters as code page 437 bytes and converts them together. The attribute row
// is not trimmed with the text, so the attribute of column c, counted from 0, stands at digits 2c
// and 2c + 1.
std::string screenText(const TextCells& cells, bool withAttributes) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (int row = 0; row < screenRows; ++row) {
    std::string text;
    std::string attrs;
    for (int column = 0; column < screenColumns; ++column) {
      const Cell& cell = cells[static_cast<std::size_t>(row * screenColumns + column)];
      text += static_cast<char>(cell.ch);
      // High digit first: the attribute 0x1F is written as "1F", background before foreground.
      attrs += hex[cell.attr >> 4];
      attrs += hex[cell.attr & 15];
    }
    std::string line = cp437::toUtf8(text, cp437::ControlMode::asGlyph);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line;
    out += '\n';
    if (withAttributes) {
      out += attrs;
      out += '\n';
    }
  }
  return out;
}

}  // namespace platform::headless
