// The terminal's text screen through ncurses: code page 437 as Unicode
// glyphs in the terminal's colours, the cells the console names as changed,
// the cursor, the notice of a terminal too small, and the last screen as
// text for the shell. Graphics channels that draw text cells (half blocks)
// draw through it as well.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "internal/screen_damage.h"
#include "platform/frontends/terminal/cell_look.h"
#include "platform/frontends/terminal/terminal_session.h"

namespace platform::terminal {

class TextPresenter {
 public:
  // Chooses the colours and glyphs the terminal can show.
  explicit TextPresenter(std::shared_ptr<TerminalSession> session);

  ColourLevel colourLevel() const { return level_; }
  // Black is drawn in the terminal's own background colour (a terminal
  // that cannot erase in colour, whose background is not known to be light).
  bool blackIsTerminalBackground() const { return defaultBackground_; }
  // The terminal's background is light after all: black becomes real black.
  // True when that changed the colours, so that the screen must be drawn
  // anew.
  bool useRealBlack();

  // Draws the text screen: everything when fresh (the terminal showed
  // something else), otherwise the changed cells; then the cursor.
  void present(const Machine& state, const ScreenDamage& damage, bool fresh);

  // The notice that the terminal is too small, word-wrapped to its width.
  void drawTooSmallNotice();

  // One cell at a place of the screen, as ncurses will draw it next.
  void putCell(int row, int column, const Cell& cell);

  // The text screen as last drawn, up to its last row with text, as UTF-8
  // lines; empty when the last drawing was no text screen.
  std::string farewellText() const;
  // The last drawing was something else (a picture, the notice).
  void drewOther() { textShown_ = false; }

 private:
  // The colour pairs of the level, black in the terminal's own background
  // where defaultBackground_ says so.
  void initColourPairs();

  std::shared_ptr<TerminalSession> session_;
  ColourLevel level_ = ColourLevel::none;
  bool defaultBackground_ = false;  // black is the terminal's default background
  std::array<wchar_t, 256> glyphChars_{};
  // The text screen last drawn, for the farewell; not compared with: the
  // console says what changed.
  TextCells lastText_{};
  bool textShown_ = false;
};

}  // namespace platform::terminal
