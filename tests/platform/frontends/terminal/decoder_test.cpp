#include "platform/frontends/terminal/decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform::terminal {
namespace {

std::span<const std::uint8_t> bytesOf(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::string printable(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (c == 0x1B) {
      out += "ESC ";
    } else if (c < 0x20 || c >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X ", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
      out += ' ';
    }
  }
  return out;
}

DecodeResult key(std::uint8_t ch, std::uint8_t scan, std::size_t length) {
  return {DecodeStatus::accepted, {ch, scan}, length};
}
DecodeResult ext(std::uint8_t scan, std::size_t length) { return key(0, scan, length); }
DecodeResult ignored(std::size_t length) { return {DecodeStatus::ignored, {}, length}; }
const DecodeResult incomplete{DecodeStatus::incomplete, {}, 0};

std::string describe(const DecodeResult& r) {
  const char* status = r.status == DecodeStatus::accepted  ? "accepted"
                       : r.status == DecodeStatus::ignored ? "ignored"
                                                           : "incomplete";
  return std::string(status) + " {" + std::to_string(r.key.ch) + ", " + std::to_string(r.key.scan) + "} length " +
         std::to_string(r.length);
}

struct Case {
  std::string_view bytes;
  bool noMoreBytes;
  DecodeResult expected;
};

void expectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const DecodeResult got = decodeKey(bytesOf(c.bytes), c.noMoreBytes);
    EXPECT_EQ(got, c.expected) << "bytes: " << printable(c.bytes) << (c.noMoreBytes ? "(no more bytes)" : "")
                               << "\n  got " << describe(got) << "\n  expected " << describe(c.expected);
  }
}

// Every sequence is complete as it stands, so it must decode the same with or
// without the flag, and each shorter prefix must ask for more bytes.
void expectCompleteSequences(const std::vector<Case>& cases) {
  expectCases(cases);
  for (const Case& c : cases) {
    const DecodeResult settled = decodeKey(bytesOf(c.bytes), !c.noMoreBytes);
    EXPECT_EQ(settled, c.expected) << "bytes: " << printable(c.bytes) << "with the flag flipped";
    for (std::size_t n = 1; n < c.expected.length; ++n) {
      const DecodeResult partial = decodeKey(bytesOf(c.bytes.substr(0, n)), false);
      EXPECT_EQ(partial, incomplete) << "prefix " << printable(c.bytes.substr(0, n)) << "of " << printable(c.bytes)
                                     << "\n  got " << describe(partial);
    }
  }
}

TEST(Decoder, FunctionKeysInTheirTerminalForms) {
  expectCompleteSequences({
      // F1 to F4 as SS3 (xterm), F1 to F10 as VT220 numbers, the Linux console's F1 to F5.
      {"\033OP", false, ext(59, 3)},
      {"\033OQ", false, ext(60, 3)},
      {"\033OR", false, ext(61, 3)},
      {"\033OS", false, ext(62, 3)},
      {"\033[11~", false, ext(59, 5)},
      {"\033[12~", false, ext(60, 5)},
      {"\033[13~", false, ext(61, 5)},
      {"\033[14~", false, ext(62, 5)},
      {"\033[15~", false, ext(63, 5)},
      {"\033[17~", false, ext(64, 5)},
      {"\033[18~", false, ext(65, 5)},
      {"\033[19~", false, ext(66, 5)},
      {"\033[20~", false, ext(67, 5)},
      {"\033[21~", false, ext(68, 5)},
      {"\033[[A", false, ext(59, 4)},
      {"\033[[E", false, ext(63, 4)},
      {"\033[P", false, ext(59, 3)},
      // F11 and F12 with the enhanced keyboard's codes.
      {"\033[23~", false, ext(133, 5)},
      {"\033[24~", false, ext(134, 5)},
      {"\033[23;2~", false, ext(135, 7)},
      {"\033[24;2~", false, ext(136, 7)},
      {"\033[23;5~", false, ext(137, 7)},
      {"\033[24;5~", false, ext(138, 7)},
      {"\033[23;3~", false, ext(139, 7)},
      {"\033[24;3~", false, ext(140, 7)},
  });
}

TEST(Decoder, FunctionKeysWithModifiers) {
  expectCompleteSequences({
      // Shift+F1 to Shift+F10: 84 to 93.
      {"\033[1;2P", false, ext(84, 6)},
      {"\033[1;2Q", false, ext(85, 6)},
      {"\033[1;2R", false, ext(86, 6)},
      {"\033[1;2S", false, ext(87, 6)},
      {"\033[15;2~", false, ext(88, 7)},
      {"\033[17;2~", false, ext(89, 7)},
      {"\033[21;2~", false, ext(93, 7)},
      // Ctrl+F1 to Ctrl+F10: 94 to 103 (Ctrl+F5 98, Ctrl+F6 99).
      {"\033[1;5P", false, ext(94, 6)},
      {"\033[1;5S", false, ext(97, 6)},
      {"\033[15;5~", false, ext(98, 7)},
      {"\033[17;5~", false, ext(99, 7)},
      {"\033[21;5~", false, ext(103, 7)},
      {"\033O5P", false, ext(94, 4)},
      // Alt+F1 to Alt+F10: 104 to 113; Meta counts as Alt.
      {"\033[1;3P", false, ext(104, 6)},
      {"\033[15;3~", false, ext(108, 7)},
      {"\033[21;3~", false, ext(113, 7)},
      {"\033[1;9P", false, ext(104, 6)},
      // Several modifiers: Alt before Ctrl before Shift, as the BIOS ranks them.
      {"\033[1;7P", false, ext(104, 6)},
      {"\033[1;6P", false, ext(94, 6)},
      {"\033[21;8~", false, ext(113, 7)},
      // rxvt and the Linux console: Ctrl with "^", Shift with "$", F13 to F20 as Shift+F3 to Shift+F10.
      {"\033[11^", false, ext(94, 5)},
      {"\033[21^", false, ext(103, 5)},
      {"\033[11$", false, ext(84, 5)},
      {"\033[25~", false, ext(86, 5)},
      {"\033[28~", false, ext(88, 5)},
      {"\033[34~", false, ext(93, 5)},
  });
}

TEST(Decoder, CursorBlockAndItsCtrlForms) {
  expectCompleteSequences({
      {"\033[A", false, ext(72, 3)},
      {"\033[B", false, ext(80, 3)},
      {"\033[C", false, ext(77, 3)},
      {"\033[D", false, ext(75, 3)},
      {"\033OA", false, ext(72, 3)},
      {"\033OD", false, ext(75, 3)},
      {"\033[H", false, ext(71, 3)},
      {"\033[F", false, ext(79, 3)},
      {"\033OH", false, ext(71, 3)},
      {"\033OF", false, ext(79, 3)},
      {"\033[1~", false, ext(71, 4)},
      {"\033[4~", false, ext(79, 4)},
      {"\033[7~", false, ext(71, 4)},
      {"\033[8~", false, ext(79, 4)},
      {"\033[2~", false, ext(82, 4)},
      {"\033[3~", false, ext(83, 4)},
      {"\033[5~", false, ext(73, 4)},
      {"\033[6~", false, ext(81, 4)},
      // Ctrl+Left 115, Ctrl+Right 116, Ctrl+End 117, Ctrl+PgDn 118, Ctrl+Home 119, Ctrl+PgUp 132.
      {"\033[1;5D", false, ext(115, 6)},
      {"\033[1;5C", false, ext(116, 6)},
      {"\033[1;5F", false, ext(117, 6)},
      {"\033[6;5~", false, ext(118, 6)},
      {"\033[1;5H", false, ext(119, 6)},
      {"\033[5;5~", false, ext(132, 6)},
      {"\033[4;5~", false, ext(117, 6)},
      {"\033Od", false, ext(115, 3)},
      {"\033Oc", false, ext(116, 3)},
      // Enhanced-keyboard codes beyond the table.
      {"\033[1;5A", false, ext(141, 6)},
      {"\033[1;5B", false, ext(145, 6)},
      {"\033[2;5~", false, ext(146, 6)},
      {"\033[3;5~", false, ext(147, 6)},
      {"\033[1;3A", false, ext(152, 6)},
      {"\033[1;3D", false, ext(155, 6)},
      // Shift does not change a cursor key.
      {"\033[1;2A", false, ext(72, 6)},
      {"\033[a", false, ext(72, 3)},
      {"\033[3;2~", false, ext(83, 6)},
  });
}

TEST(Decoder, AltWithLettersAndDigits) {
  expectCompleteSequences({
      // Top row Q to P: 16 to 25; middle row A to L: 30 to 38; bottom row (German: Y X C V B N M): 44 to 50.
      {"\033q", false, ext(16, 2)},
      {"\033w", false, ext(17, 2)},
      {"\033z", false, ext(21, 2)},
      {"\033p", false, ext(25, 2)},
      {"\033a", false, ext(30, 2)},
      {"\033l", false, ext(38, 2)},
      {"\033y", false, ext(44, 2)},
      {"\033x", false, ext(45, 2)},
      {"\033m", false, ext(50, 2)},
      {"\033X", false, ext(45, 2)},
      {"\033E", false, ext(18, 2)},
      // Alt+1 to Alt+0: 120 to 129; Alt+- 130, Alt+= 131.
      {"\0331", false, ext(120, 2)},
      {"\0339", false, ext(128, 2)},
      {"\0330", false, ext(129, 2)},
      {"\033-", false, ext(130, 2)},
      {"\033=", false, ext(131, 2)},
  });
}

TEST(Decoder, OrdinaryAndControlKeys) {
  expectCases({
      {"\r", false, key(13, 28, 1)},
      {"\n", false, key(13, 28, 1)},
      {"\x7F", false, key(8, 14, 1)},
      {"\b", false, key(8, 14, 1)},
      {"\t", false, key(9, 15, 1)},
      {"\033[Z", false, ext(15, 3)},
      {"\x03", false, key(3, 46, 1)},  // Ctrl+C is a key like any other
      {"\x01", false, key(1, 30, 1)},
      {"\x1A", false, key(26, 21, 1)},
      {std::string_view("\0", 1), false, ext(3, 1)},
      {"\x1C", false, key(28, 43, 1)},
      {"\x1D", false, key(29, 27, 1)},
      {"a", false, key('a', 30, 1)},
      {"J", false, key('J', 36, 1)},
      {"e", false, key('e', 18, 1)},
      {"1", false, key('1', 2, 1)},
      {"0", false, key('0', 11, 1)},
      {" ", false, key(' ', 57, 1)},
      {"!", false, key('!', 0, 1)},
      {"~", false, key('~', 0, 1)},
      // Only the first key of a longer input is taken.
      {"ab", false, key('a', 30, 1)},
      {"\033[Ax", false, ext(72, 3)},
      // The keypad in application mode.
      {"\033OM", false, key(13, 28, 3)},
      {"\033Oq", false, key('1', 2, 3)},
      {"\033Ok", false, key('+', 78, 3)},
  });
}

TEST(Decoder, EscAloneAndAfterTheWait) {
  expectCases({
      {"\033", false, incomplete},             // ESC could start a sequence: wait
      {"\033", true, key(27, 1, 1)},           // nothing followed: the Esc key
      {"\033\033", false, key(27, 1, 1)},      // Esc twice
      {"\033\033[A", false, key(27, 1, 1)},    // Esc, then the arrow on its own
      {"\033\r", false, key(27, 1, 1)},        // Esc, then Enter
      {"\033\xC3\xA4", false, key(27, 1, 1)},  // Esc, then ä
      {"\033O", false, incomplete},
      {"\033O", true, ext(24, 2)},     // Alt+O after all
      {"\033O\r", false, ext(24, 2)},  // Alt+O, and Enter starts afresh
  });
}

TEST(Decoder, IncompleteAndCutOffSequences) {
  expectCases({
      {"\033[", false, incomplete},
      {"\033[", true, ignored(2)},
      {"\033[1", false, incomplete},
      {"\033[1;", false, incomplete},
      {"\033[1;5", false, incomplete},
      {"\033[1;5", true, ignored(5)},
      {"\033[15;2", false, incomplete},
      {"\033[15;2", true, ignored(6)},
      {"\033[[", false, incomplete},
      {"\033[[", true, ignored(3)},
      {"\033O5", false, incomplete},
      {"\033O5", true, ignored(3)},
  });
}

TEST(Decoder, UnknownSequencesAreIgnoredWhole) {
  expectCases({
      {"\033[99~", false, ignored(5)},        // no such key number
      {"\033[200~", false, ignored(6)},       // bracketed paste start
      {"\033[?1;2c", false, ignored(7)},      // a device report
      {"\033[<0;10;5M", false, ignored(10)},  // a mouse report
      {"\033[I", false, ignored(3)},          // focus in
      {"\033[E", false, ignored(3)},          // keypad 5
      {"\033[27;5;13~", false, ignored(10)},  // modifyOtherKeys
      {"\033Oz", false, ignored(3)},
      {"\033.", false, ignored(2)},       // Alt with a key the BIOS does not report
      {"\033[1\x03", false, ignored(3)},  // broken by a control byte, which then counts alone
      {"\033[[Z", false, ignored(4)},
  });
  // A sequence that never ends is dropped in bounded pieces.
  const std::string endless = "\033[" + std::string(100, '1');
  const DecodeResult r = decodeKey(bytesOf(endless), false);
  EXPECT_EQ(r.status, DecodeStatus::ignored);
  EXPECT_GT(r.length, 2u);
  EXPECT_LE(r.length, 40u);
}

TEST(Decoder, Utf8ToCodePage437) {
  expectCompleteSequences({
      {"\xC3\xA4", false, key(132, 0, 2)},      // ä
      {"\xC3\xB6", false, key(148, 0, 2)},      // ö
      {"\xC3\xBC", false, key(129, 0, 2)},      // ü
      {"\xC3\x84", false, key(142, 0, 2)},      // Ä
      {"\xC3\x96", false, key(153, 0, 2)},      // Ö
      {"\xC3\x9C", false, key(154, 0, 2)},      // Ü
      {"\xC3\x9F", false, key(225, 0, 2)},      // ß
      {"\xC3\xA9", false, key(130, 0, 2)},      // é
      {"\xC2\xBD", false, key(171, 0, 2)},      // ½
      {"\xCE\xB1", false, key(224, 0, 2)},      // α
      {"\xE2\x96\x88", false, key(219, 0, 3)},  // █
      {"\xE2\x82\xAC", false, ignored(3)},      // € is not in the code page
      {"\xF0\x9F\x98\x80", false, ignored(4)},  // an emoji
      {"\xE2\x98\xBA", false, ignored(3)},      // ☺ is a screen glyph, not a typed character
      {"\xE2\x8C\x82", false, ignored(3)},      // ⌂ would be the DEL byte
  });
}

TEST(Decoder, SplitAndInvalidUtf8) {
  expectCases({
      {"\xC3", false, incomplete},
      {"\xC3", true, ignored(1)},
      {"\xE2\x94", false, incomplete},
      {"\xE2\x94", true, ignored(2)},
      {"\xF0\x9F\x98", true, ignored(3)},
      {"\x80", false, ignored(1)},
      {"\xBF", false, ignored(1)},
      {"\xC3\x28", false, ignored(1)},  // '(' then starts afresh
      {"\xC0\xAF", false, ignored(1)},
      {"\xC1\xBF", false, ignored(1)},  // overlong
      {"\xE0\x80\xAF", false, ignored(1)},
      {"\xED\xA0\x80", false, ignored(1)},  // overlong, surrogate
      {"\xF4\x90\x80\x80", false, ignored(1)},
      {"\xF5\x80\x80\x80", false, ignored(1)},
      {"\xFF", false, ignored(1)},
      {"\xE2\x94\033", false, ignored(2)},  // ESC cut the character
  });
}

// Decodes a whole input as the frontend does: keys as they come, the rest
// settled once no more bytes come.
std::vector<KeyStroke> decodeAll(std::string_view input) {
  std::vector<KeyStroke> keys;
  std::size_t pos = 0;
  while (pos < input.size()) {
    DecodeResult r = decodeKey(bytesOf(input.substr(pos)), false);
    if (r.status == DecodeStatus::incomplete) r = decodeKey(bytesOf(input.substr(pos)), true);
    EXPECT_NE(r.status, DecodeStatus::incomplete);
    EXPECT_GE(r.length, 1u);
    if (r.status == DecodeStatus::accepted) keys.push_back(r.key);
    pos += r.length;
  }
  return keys;
}

TEST(Decoder, StreamOfMixedInput) {
  const std::vector<KeyStroke> expected = {
      {'a', 30}, {0, 72}, {132, 0}, {0, 59}, {'(', 0}, {27, 1}, {0, 45}, {13, 28}, {0, 98}, {27, 1},
  };
  EXPECT_EQ(decodeAll("a\033[A\xC3\xA4\033OP\xC3\x28\033\033x\r\033[99~\033[15;5~\033"), expected);
}

TEST(Decoder, NeverStuckOnAnyShortInput) {
  // Every one- and two-byte input, and ESC or a UTF-8 lead with two more
  // bytes: once no more bytes come, each is settled and uses 1 to n bytes.
  std::string bytes(3, '\0');
  for (int a = 0; a < 256; ++a) {
    for (int b = -1; b < 256; ++b) {
      bytes.assign(1, static_cast<char>(a));
      if (b >= 0) bytes += static_cast<char>(b);
      const DecodeResult r = decodeKey(bytesOf(bytes), true);
      ASSERT_NE(r.status, DecodeStatus::incomplete) << printable(bytes);
      ASSERT_GE(r.length, 1u) << printable(bytes);
      ASSERT_LE(r.length, bytes.size()) << printable(bytes);
    }
  }
  for (const int lead : {0x1B, 0xE2, 0xF0}) {
    for (int b = 0; b < 256; ++b) {
      for (int c = 0; c < 256; c += 3) {
        const std::string s = {static_cast<char>(lead), static_cast<char>(b), static_cast<char>(c)};
        const DecodeResult r = decodeKey(bytesOf(s), true);
        ASSERT_NE(r.status, DecodeStatus::incomplete) << printable(s);
        ASSERT_GE(r.length, 1u) << printable(s);
        ASSERT_LE(r.length, s.size()) << printable(s);
      }
    }
  }
}

}  // namespace
}  // namespace platform::terminal
