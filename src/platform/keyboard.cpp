/*
 * Hands out queued keystrokes byte by byte and builds keystrokes from characters. A key without a
 * character takes two reads, 0 and then its scan code, which waits in pendingScan between them.
 */
#include "platform/keyboard.h"

#include <cctype>

#include "internal/frontend.h"
#include "platform/printer.h"

namespace platform {

std::uint8_t readKeyDirect() {
  auto& m = machine();
  // Negative means nothing is pending, since 0 is a possible scan code.
  if (m.pendingScan >= 0) {
    const auto scanCode = static_cast<std::uint8_t>(m.pendingScan);
    m.pendingScan = -1;
    return scanCode;
  }
  if (m.keys.empty()) {
    finishPrintJob();
    while (!frontend().waitForKey(m, -1)) {
    }
  }
  const KeyStroke key = m.keys.front();
  m.keys.pop_front();
  if (key.ch == 0) m.pendingScan = key.scan;
  return key.ch;
}

bool keyPressed() {
  auto& m = machine();
  // The unread second byte counts as a key, even with an empty queue.
  if (m.pendingScan >= 0) return true;
  frontend().pollInput(m);
  return !m.keys.empty();
}

void flushKeys() {
  auto& m = machine();
  frontend().pollInput(m);
  m.keys.clear();
  // Otherwise the next read would return the scan code of a discarded key.
  m.pendingScan = -1;
}

namespace scan {
std::uint8_t altLetter(char letter) {
  // Scan codes of the letter keys on the US/German layout's rows.
  static constexpr std::uint8_t codes[26] = {
      30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // a-m
      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 44, 21,  // n-z
  };
  const int lower = std::tolower(static_cast<unsigned char>(letter));
  // Keeps the index within 0 to 25: 'C' becomes 'c', index 2, code 46.
  if (lower < 'a' || lower > 'z') return 0;
  return codes[lower - 'a'];
}

// '1' gives 2, '9' gives 10; the argument is not checked, so callers must pass a digit.
std::uint8_t digit(char digit) { return digit == '0' ? 11 : static_cast<std::uint8_t>(2 + (digit - '1')); }
}  // namespace scan

KeyStroke typedKey(std::uint8_t ch) {
  if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) return {ch, scan::altLetter(static_cast<char>(ch))};
  if (ch >= '0' && ch <= '9') return {ch, scan::digit(static_cast<char>(ch))};
  if (ch == ' ') return {ch, 57};
  return {ch, 0};
}

}  // namespace platform
