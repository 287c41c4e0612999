/*
 * Checks the terminal picture helpers as plain functions of their input, without opening a
 * terminal. The tests cover the choice of picture protocol and symbol colours, the splitting of
 * terminal replies from typed keys, the background brightness test, the fitting of the picture
 * into the cell grid and the pacing of redraws. Most tests walk a table of cases and use EXPECT
 * checks, so one failing row does not hide the rows after it. Small helpers build the traits for a
 * case and turn inputs into readable failure messages. The pacer test differs: it keeps one
 * object, and each call depends on the state left by the calls before it.
 */
#include "platform/frontends/terminal/picture_support.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/frontends/terminal/frame_pacer.h"

namespace platform::terminal {
namespace {

// The span borrows the characters and copies nothing, so the text behind the view must outlive
// every use of the result.
std::span<const std::uint8_t> bytesOf(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Replaces each escape byte with the letters ESC, so a failure message shows the sequence instead
// of sending it to the terminal that runs the test.
std::string printable(std::string_view s) {
  std::string out;
  for (char c : s) out += c == '\033' ? std::string("ESC") : std::string(1, c);
  return out;
}

// Names only the variables that are set, so a failing row shows just what could have influenced
// it. COLORTERM is not printed here; the symbol colour test adds it to its own message.
std::string describe(const TerminalTraits& t) {
  std::string out = "TERM=" + t.term;
  if (!t.environment.kittyWindowId.empty()) out += " KITTY_WINDOW_ID=" + t.environment.kittyWindowId;
  if (!t.environment.tmux.empty()) out += " TMUX=" + t.environment.tmux;
  if (!t.environment.screenSession.empty()) out += " STY=" + t.environment.screenSession;
  if (!t.environment.termProgram.empty()) out += " TERM_PROGRAM=" + t.environment.termProgram;
  // A missing reply is a different state from a reply with an empty list, so the optional itself
  // is tested, not the number of parameters.
  if (t.deviceAttributes) {
    out += " DA1=";
    for (int p : *t.deviceAttributes) out += std::to_string(p) + ";";
  } else {
    out += " (no DA1 reply)";
  }
  return out;
}

// Everything after the terminal type defaults to "not set", so a table row spells out only what
// matters to it. The four trailing strings share one type and are told apart by order alone: kitty
// window, tmux, screen session, program. An omitted device attribute list means that the terminal
// did not answer.
TerminalTraits traits(std::string term, std::optional<std::vector<int>> da = std::nullopt, std::string kitty = "",
                      std::string tmux = "", std::string sty = "", std::string program = "") {
  TerminalTraits t;
  t.term = std::move(term);
  t.environment.kittyWindowId = std::move(kitty);
  t.environment.tmux = std::move(tmux);
  t.environment.screenSession = std::move(sty);
  t.environment.termProgram = std::move(program);
  t.deviceAttributes = std::move(da);
  return t;
}

// Pins the precedence of the clues. Signs of tmux or screen override the kitty and foot types, a
// kitty window variable counts with a generic xterm type but not with foot or linux, and a 4 among
// the device attributes then yields sixel. A terminal with none of these gets symbols.
TEST(PictureProtocolChoice, FromTerminalTypeEnvironmentAndDeviceAttributes) {
  using P = PictureProtocol;
  // Sixel is announced by a 4 behind the first parameter. Here 64 is the device class and the
  // later 4 is the feature, so this reply selects sixel.
  const std::vector<int> xtermSixel = {64, 1, 2, 4, 6, 9, 15, 22};
  const std::vector<int> footReply = {62, 4, 22};
  const std::vector<int> vt220 = {62, 1, 2, 6, 9, 15, 22};
  const std::vector<int> tmuxReply = {1, 2};
  const std::vector<int> linuxConsole = {6};
  const std::vector<int> classFourOnly = {4, 6};  // a device class 4, not the sixel feature
  // Contains the digit 4 only as part of 42, so it must not count as the sixel feature; parameters
  // are compared as whole numbers.
  const std::vector<int> feature42 = {65, 42};
  const std::string tmuxVar = "/tmp/tmux-0/default,123,0";
  struct Case {
    TerminalTraits traits;
    PictureProtocol expected;
    // The expected result of deviceAttributesMatter: false where type and environment settle the
    // protocol already, true where a reply could still change it. For example, "foot" is sixel
    // with or without an answer, while "xterm-256color" becomes sixel or symbols depending on it.
    bool attributesMatter;
  };
  const std::vector<Case> cases = {
      // kitty by its type or its window variable with a generic xterm type
      {traits("xterm-kitty"), P::kitty, false},
      {traits("xterm-kitty", vt220), P::kitty, false},
      {traits("xterm-256color", std::nullopt, "1"), P::kitty, false},
      {traits("xterm-ghostty"), P::kitty, false},
      // KITTY_WINDOW_ID inherited by another terminal started from kitty
      {traits("foot", footReply, "3"), P::sixel, false},
      {traits("linux", linuxConsole, "3"), P::symbols, true},
      // sixel by the device attributes
      {traits("xterm-256color", xtermSixel), P::sixel, true},
      {traits("xterm", footReply), P::sixel, true},
      {traits("xterm-256color", vt220), P::symbols, true},
      {traits("xterm-256color", classFourOnly), P::symbols, true},
      {traits("xterm-256color", feature42), P::symbols, true},
      {traits("xterm-256color"), P::symbols, true},
      // sixel by known terminal types, with or without their answer
      {traits("foot"), P::sixel, false},
      {traits("foot-extra"), P::sixel, false},
      {traits("mlterm"), P::sixel, false},
      {traits("yaft-256color"), P::sixel, false},
      {traits("contour"), P::sixel, false},
      {traits("wezterm"), P::sixel, false},
      {traits("footloose"), P::symbols, true},
      // inside tmux or screen: only what the multiplexer itself answers
      {traits("tmux-256color", tmuxReply, "1", tmuxVar), P::symbols, true},
      {traits("tmux-256color", std::nullopt, "", tmuxVar), P::symbols, true},
      {traits("screen-256color", tmuxReply), P::symbols, true},
      {traits("screen.xterm-256color", std::nullopt, "1"), P::symbols, true},
      {traits("xterm-kitty", std::nullopt, "1", tmuxVar), P::symbols, true},
      {traits("xterm-256color", std::nullopt, "1", "", "1234.pts-0.host"), P::symbols, true},
      {traits("foot", std::nullopt, "", tmuxVar), P::symbols, true},
      {traits("xterm-256color", std::nullopt, "", "", "", "tmux"), P::symbols, true},
      {traits("tmux-256color", std::vector<int>{1, 2, 4}, "", tmuxVar), P::sixel, true},
  };
  // The protocol and the question whether the reply matters are checked separately, because a row
  // can have the right protocol and still be wrong about needing the answer.
  for (const Case& c : cases) {
    EXPECT_EQ(choosePictureProtocol(c.traits), c.expected)
        << describe(c.traits) << ": got " << protocolName(choosePictureProtocol(c.traits)) << ", expected "
        << protocolName(c.expected);
    EXPECT_EQ(deviceAttributesMatter(c.traits), c.attributesMatter) << describe(c.traits);
  }
}

// COLORTERM can raise a terminal with 8 or 256 colours to direct colour, but it neither gives
// colours to one that has none (-1 or 0) nor counts for a "screen" type. Without it the number of
// colours decides, so 256 gives the indexed palette and 16 gives sixteen.
TEST(PictureProtocolChoice, SymbolColoursFollowTheTerminal) {
  struct Case {
    int colours;
    bool rgbFlag;
    std::string colourTerm;
    std::string term;
    SymbolColours expected;
  };
  const std::vector<Case> cases = {
      {256, false, "", "xterm-256color", SymbolColours::indexed256},
      {256, false, "truecolor", "xterm-256color", SymbolColours::direct},
      {256, false, "24bit", "tmux-256color", SymbolColours::direct},
      {0x1000000, true, "", "xterm-direct", SymbolColours::direct},
      {256, false, "truecolor", "screen-256color", SymbolColours::indexed256},
      {16, false, "", "rxvt-16color", SymbolColours::sixteen},
      {8, false, "", "linux", SymbolColours::eight},
      {8, false, "truecolor", "linux", SymbolColours::direct},
      {-1, false, "truecolor", "vt100", SymbolColours::none},
      {0, false, "", "vt220", SymbolColours::none},
  };
  for (const Case& c : cases) {
    TerminalTraits t = traits(c.term);
    // The traits helper has no parameter for this variable, so it is set afterwards on the fresh
    // object of this row.
    t.environment.colourTerm = c.colourTerm;
    EXPECT_EQ(chooseSymbolColours(c.colours, c.rgbFlag, t), c.expected)
        << c.term << " colours " << c.colours << " RGB " << c.rgbFlag << " COLORTERM=" << c.colourTerm;
  }
}

// Replies and keys arrive in one byte stream and may begin alike: ESC [ 6 starts both a cell size
// reply and Page Down, and only the final t or ~ separates them. A wrong decision would either
// swallow a key or let a reply pass as typed input.
TEST(TerminalReplies, AnswersAreTakenApartAndKeysLeftAlone) {
  struct Case {
    std::string_view bytes;
    // False means the rest of a sequence may still arrive, so a cut-off start is reported as
    // incomplete. True forces a decision: a start no key shares is dropped as other, and one that
    // could be typed is left to the keys as none.
    bool noMoreBytes;
    // Kind, number of bytes the reply takes from the front, and its parameters. The length is 0
    // for none and incomplete, which take nothing. In the row with a cell size followed by device
    // attributes it is 9, so the second reply stays in the stream for the next call.
    TerminalReply expected;
  };
  using K = ReplyKind;
  // Colour components are widened to 16 bits by repeating their digits, so full intensity is 65535
  // at any width. Two digits are multiplied by 257: fd is 253, giving 65021. One digit is
  // multiplied by 4369: 8 gives 34952.
  const std::vector<Case> cases = {
      {"\033[?62;4;22c", false, {K::deviceAttributes, 11, {62, 4, 22}}},
      {"\033[?6c", false, {K::deviceAttributes, 5, {6}}},
      {"\033[?1;2cx", false, {K::deviceAttributes, 7, {1, 2}}},  // a key right behind it stays
      {"\033[?64;1;2;4;6;9;15;18;21;22c", false, {K::deviceAttributes, 28, {64, 1, 2, 4, 6, 9, 15, 18, 21, 22}}},
      {"\033[6;20;10t", false, {K::cellSize, 10, {20, 10}}},
      {"\033[6;16;8t\033[?62c", false, {K::cellSize, 9, {16, 8}}},
      // cut off: wait for the rest, or drop it when nothing more comes
      {"\033[?62;4", false, {K::incomplete, 0, {}}},
      {"\033[?62;4", true, {K::other, 7, {}}},
      {"\033[?", false, {K::incomplete, 0, {}}},
      {"\033[6;20", false, {K::incomplete, 0, {}}},
      {"\033[6;20", true, {K::none, 0, {}}},
      {"\033", false, {K::incomplete, 0, {}}},
      {"\033", true, {K::none, 0, {}}},
      {"\033[", false, {K::incomplete, 0, {}}},
      // other answers that no key looks like
      {"\033[?2026;2$y", false, {K::other, 11, {}}},
      {"\033_Gi=1;OK\033\\", false, {K::other, 11, {}}},
      {"\033_Gi=1;OK", false, {K::incomplete, 0, {}}},
      {"\033_Gi=1;OK", true, {K::other, 9, {}}},
      {"\033[?62\033[A", false, {K::other, 5, {}}},  // broken off by the next sequence
      // the background colour, ended by the string terminator or BEL, with
      // one to four hex digits a component
      {"\033]11;rgb:ffff/ffff/ffff\033\\", false, {K::background, 25, {65535, 65535, 65535}}},
      {"\033]11;rgb:0000/0000/0000\007\033[?62c", false, {K::background, 24, {0, 0, 0}}},
      {"\033]11;rgb:fd/f6/e3\033\\", false, {K::background, 19, {65021, 63222, 58339}}},
      {"\033]11;rgb:8/4/f\007", false, {K::background, 15, {34952, 17476, 65535}}},
      {"\033]11;rgb:1e1e/1e1e/2e2e\033\\x", false, {K::background, 25, {7710, 7710, 11822}}},
      {"\033]11;rgb:ffff/ffff", false, {K::incomplete, 0, {}}},
      {"\033]11;rgb:ffff/ffff", true, {K::other, 18, {}}},
      {"\033]11;rgb:ffff/ffff/ffff\033", false, {K::incomplete, 0, {}}},
      {"\033]11;rgb:ff\033[A", false, {K::other, 11, {}}},         // broken off by the next sequence
      {"\033]11;#ffffff\007", false, {K::other, 13, {}}},          // a form no terminal answers with
      {"\033]11;rgb:fffff/0/0\007", false, {K::other, 19, {}}},    // too many digits
      {"\033]11;rgb:ff/ff/ff/ff\007", false, {K::other, 21, {}}},  // four components
      {"\033]1", false, {K::incomplete, 0, {}}},
      // keys
      {"x", false, {K::none, 0, {}}},
      {"\033[A", false, {K::none, 0, {}}},
      {"\033[6~", false, {K::none, 0, {}}},    // Page Down
      {"\033[6;5~", false, {K::none, 0, {}}},  // Ctrl+Page Down
      {"\033[15~", false, {K::none, 0, {}}},   // F5
      {"\033[1;5A", false, {K::none, 0, {}}},
      {"\033_", true, {K::none, 0, {}}},  // Alt+_
      {"\033_x", false, {K::none, 0, {}}},
      {"\033x", false, {K::none, 0, {}}},
      {"\033OP", false, {K::none, 0, {}}},  // F1
      {"\033]", true, {K::none, 0, {}}},    // Alt+]
      {"\033]1", true, {K::none, 0, {}}},   // Alt+] and 1, typed quickly
      {"\033]x", false, {K::none, 0, {}}},
  };
  for (const Case& c : cases) {
    const TerminalReply got = parseTerminalReply(bytesOf(c.bytes), c.noMoreBytes);
    EXPECT_EQ(got.kind, c.expected.kind) << printable(c.bytes) << (c.noMoreBytes ? " (no more bytes)" : "");
    EXPECT_EQ(got.length, c.expected.length) << printable(c.bytes);
    EXPECT_EQ(got.parameters, c.expected.parameters) << printable(c.bytes);
  }
}

// The components are weighted rather than averaged. Pure green has a plain average of 65535 / 3 =
// 21845, which is below the middle, yet it must count as light, while pure blue must count as
// dark. The two grey rows, 32768 and 32767, pin the threshold from both sides, and a list without
// three components is never light.
TEST(TerminalReplies, ALightBackgroundIsOneAboveTheMiddleLuminance) {
  struct Case {
    std::vector<int> rgb;
    bool light;
  };
  const std::vector<Case> cases = {
      {{65535, 65535, 65535}, true},  // white
      {{65021, 63222, 58339}, true},  // Solarized light
      {{0, 0, 0}, false},
      {{7710, 7710, 11822}, false},   // a dark theme
      {{0, 0, 65535}, false},         // pure blue is dark
      {{0, 65535, 0}, true},          // pure green is light
      {{32768, 32768, 32768}, true},  // just above the middle
      {{32767, 32767, 32767}, false},
      {{65535, 65535}, false},  // not a colour
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isLightBackground(c.rgb), c.light) << testing::PrintToString(c.rgb);
  }
}

// An unfinished reply normally waits for more bytes, but one that never ends would then hold up
// the keys behind it. Past some length it has to be given up even though more bytes may come.
TEST(TerminalReplies, OverlongAnswersAreDroppedInPieces) {
  // 103 bytes without a final letter. The named string keeps the bytes alive for the span that is
  // passed to the parser.
  const std::string longReply = "\033[?" + std::string(100, '1');
  const TerminalReply got = parseTerminalReply(bytesOf(longReply), false);
  EXPECT_EQ(got.kind, ReplyKind::other);
  // The exact size of a piece is left open. It must go beyond the three bytes of the introducer,
  // so that the caller advances, and must not exceed the bytes that were given.
  EXPECT_GT(got.length, 3u);
  EXPECT_LE(got.length, longReply.size());
}

// The picture is 4:3 in pixels, not in cells, so the cell size decides which side limits it. With
// 80 x 25 cells of 5 x 16 pixels the width is 400 pixels, the height 300, which is 18.75 rows and
// rounds to 19; the 6 spare rows leave 3 above. An odd remainder is rounded down, as 13 spare
// columns give a start at column 6.
TEST(PictureLayout, KeepsTheAspectAndCentres) {
  struct Case {
    int columns, rows, cellWidthPx, cellHeightPx;
    PictureArea expected;
  };
  const std::vector<Case> cases = {
      // Cells twice as tall as wide: 25 rows are 50 cell widths, a 4:3
      // picture of that height is 66.7 wide.
      {80, 25, 8, 16, {6, 0, 67, 25}},
      {80, 25, 10, 20, {6, 0, 67, 25}},
      {80, 24, 10, 20, {8, 0, 64, 24}},  // 640x480 pixels exactly
      // narrow cells: the width limits
      {80, 25, 4, 16, {0, 5, 80, 15}},
      {80, 25, 5, 16, {0, 3, 80, 19}},
      {1, 1, 8, 16, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    const PictureArea got = fitPicture(c.columns, c.rows, c.cellWidthPx, c.cellHeightPx);
    EXPECT_EQ(got, c.expected) << c.columns << "x" << c.rows << " cells of " << c.cellWidthPx << "x" << c.cellHeightPx
                               << ": got " << got.column << "," << got.row << " " << got.columns << "x" << got.rows;
    // Inside the area.
    EXPECT_LE(got.column + got.columns, c.columns);
    EXPECT_LE(got.row + got.rows, c.rows);
  }
}

// Times are passed in as milliseconds, so the test needs no waiting. The gap counts from the end
// of the last drawing: 1030 + 2 * 30 = 1090.
TEST(FramePacer, LetsAChangeThroughAfterTwiceTheLastCost) {
  FramePacer pacer;
  EXPECT_TRUE(pacer.mayDraw(1000));
  pacer.drawn(1000, 1030);  // took 30 ms: the next not before 1090
  EXPECT_FALSE(pacer.pending());
  EXPECT_FALSE(pacer.mayDraw(1040));
  // The refused request is remembered, so that the caller knows a change still waits and can come
  // back at dueMs.
  EXPECT_TRUE(pacer.pending());
  EXPECT_EQ(pacer.dueMs(), 1090);
  EXPECT_FALSE(pacer.mayDraw(1089));
  // The due time itself already counts as late enough, and the permission clears the pending mark.
  EXPECT_TRUE(pacer.mayDraw(1090));
  EXPECT_FALSE(pacer.pending());
  // Twice the cost would be only 2 ms here, so minGapMs decides instead, again counted from the
  // end of the drawing.
  pacer.drawn(1090, 1091);  // cheap: the smallest gap holds
  EXPECT_EQ(pacer.dueMs(), 1091 + FramePacer::minGapMs);
  EXPECT_FALSE(pacer.mayDraw(1100));
  // Both the remembered request and the waiting time are dropped: the same moment, 1100, was
  // refused just before and is allowed now.
  pacer.reset();  // a new screen is drawn at once
  EXPECT_FALSE(pacer.pending());
  EXPECT_TRUE(pacer.mayDraw(1100));
}

}  // namespace
}  // namespace platform::terminal
