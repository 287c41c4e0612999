#include "platform/frontends/terminal/text_presenter.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>

#include "platform/cp437.h"

namespace platform::terminal {

namespace {
// COLORFGBG is "foreground;background" (sometimes with a middle field) in
// the terminal's colour numbers; 7 and 15 are light backgrounds.
bool lightTerminalBackground() {
  const char* value = std::getenv("COLORFGBG");
  if (value == nullptr) return false;
  const std::string_view colours = value;
  const std::string_view background = colours.substr(colours.rfind(';') + 1);
  return background == "7" || background == "15";
}

// Of a blank only its background shows. A blank on black is drawn as the
// terminal's own blank (light grey on black), which the terminal can erase
// rather than be sent, unless it stands between two characters of one
// colour on black (a gap between words), which it then takes, so that the
// colour does not change twice for it.
Cell displayedCell(const TextCells& cells, int row, int column, const std::array<wchar_t, 256>& glyphs) {
  const auto at = [&](int c) -> const Cell& { return cells[static_cast<std::size_t>(row * screenColumns + c)]; };
  const auto blankOnBlack = [&](const Cell& c) { return glyphs[c.ch] == L' ' && (c.attr & 0x70) == 0; };
  const Cell& cell = at(column);
  if (!blankOnBlack(cell)) return cell;
  int left = column - 1;
  while (left >= 0 && blankOnBlack(at(left))) --left;
  int right = column + 1;
  while (right < screenColumns && blankOnBlack(at(right))) ++right;
  if (left >= 0 && right < screenColumns && at(left).attr == at(right).attr && (at(left).attr & 0x70) == 0) {
    return {cell.ch, at(left).attr};
  }
  return {cell.ch, 0x07};
}

}  // namespace

TextPresenter::TextPresenter(std::shared_ptr<TerminalSession> session) : session_(std::move(session)) {
  if (has_colors() && start_color() == OK) {
    level_ = (COLORS >= 16 && COLOR_PAIRS >= pairCount(ColourLevel::sixteen)) ? ColourLevel::sixteen
             : COLOR_PAIRS >= pairCount(ColourLevel::eight)                   ? ColourLevel::eight
                                                                              : ColourLevel::none;
    // Black backgrounds in the terminal's own background colour where the
    // terminal cannot erase in colour (no bce, as in tmux and screen): there
    // a blank row or screen is one erase, not 80 blanks a row. A terminal
    // that erases in colour keeps real black at the same cost, and so the
    // program's look on a terminal with a light background (xterm's own
    // default). Not where the terminal says its background is light
    // (COLORFGBG, set by rxvt and Konsole, or its answer to the question
    // about it, see useRealBlack). Pair 0 stays light grey.
    const bool erasesInColour = tigetflag("bce") > 0;
    defaultBackground_ = level_ != ColourLevel::none && !erasesInColour && !lightTerminalBackground() &&
                         assume_default_colors(COLOR_WHITE, -1) == OK;
    initColourPairs();
  }
  for (int b = 0; b < 256; ++b) {
    auto ch = static_cast<wchar_t>(screenGlyph(static_cast<std::uint8_t>(b)));
    // A glyph that the locale cannot show in one column would shift the row.
    if (::wcwidth(ch) != 1) ch = b >= 0x20 && b < 0x7F ? static_cast<wchar_t>(b) : L'?';
    glyphChars_[static_cast<std::size_t>(b)] = ch;
  }
}

void TextPresenter::initColourPairs() {
  for (int pair = 1; pair < pairCount(level_); ++pair) {
    int background = pairBackground(pair, level_);
    if (defaultBackground_ && background == COLOR_BLACK) background = -1;
    init_pair(static_cast<short>(pair), static_cast<short>(pairForeground(pair, level_)),
              static_cast<short>(background));
  }
}

bool TextPresenter::useRealBlack() {
  if (!defaultBackground_) return false;
  defaultBackground_ = false;
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  initColourPairs();
  clearok(stdscr, TRUE);
  return true;
}

void TextPresenter::putCell(int row, int column, const Cell& cell) {
  const wchar_t glyph = glyphChars_[cell.ch];
  const CellLook look = lookOf(cell.attr, level_);
  attr_t attrs = A_NORMAL;
  if (look.bold) attrs |= A_BOLD;
  if (look.blink) attrs |= A_BLINK;
  if (look.reverse) attrs |= A_REVERSE;
  const wchar_t text[2] = {glyph, L'\0'};
  cchar_t c{};
  setcchar(&c, text, attrs, static_cast<short>(look.pair), nullptr);
  mvwadd_wchnstr(stdscr, row, column, &c, 1);
}

void TextPresenter::drawTooSmallNotice() {
  textShown_ = false;
  werase(stdscr);
  session_->setCursorMode(0);
  const int rows = session_->rows();
  const int columns = session_->columns();
  std::wstring notice = L"Das Fenster ist zu klein: Linguatrix braucht 80 x 25 Zeichen, jetzt sind es " +
                        std::to_wstring(columns) + L" x " + std::to_wstring(rows) +
                        L". Bitte vergrößern Sie das Fenster.";
  // Word-wrapped to the width there is.
  int row = 0;
  std::size_t start = 0;
  const auto width = static_cast<std::size_t>(std::max(columns, 1));
  while (start < notice.size() && row < rows) {
    std::size_t end = std::min(notice.size(), start + width);
    if (end < notice.size()) {
      const std::size_t blank = notice.rfind(L' ', end);
      if (blank != std::wstring::npos && blank > start) end = blank;
    }
    mvwaddnwstr(stdscr, row++, 0, notice.c_str() + start, static_cast<int>(end - start));
    start = end;
    while (start < notice.size() && notice[start] == L' ') ++start;
  }
  wnoutrefresh(stdscr);
  doupdate();
}

void TextPresenter::present(const Machine& state, const ScreenDamage& damage, bool fresh) {
  const bool everything = fresh || !textShown_ || damage.everything;
  bool changed = everything;
  for (int row = 0; row < screenRows; ++row) {
    for (int column = 0; column < screenColumns; ++column) {
      if (!everything && !damage.cellChanged(column, row)) continue;
      putCell(row, column, displayedCell(state.cells, row, column, glyphChars_));
      changed = true;
    }
  }
  lastText_ = state.cells;
  textShown_ = true;

  const CursorShape shape = state.cursorShape;
  // A shape that fills most of the cell is a block; otherwise a line.
  const int mode = !shape.visible() ? 0 : (shape.start <= shape.end / 2 ? 2 : 1);
  if (!changed && !damage.cursor && mode == session_->cursorMode()) return;
  wmove(stdscr, std::clamp(state.cursorRow, 0, screenRows - 1), std::clamp(state.cursorColumn, 0, screenColumns - 1));
  wnoutrefresh(stdscr);
  session_->setCursorMode(mode);
  doupdate();
}

std::string TextPresenter::farewellText() const {
  if (!textShown_) return {};
  std::string text;
  int lastRow = -1;
  for (int row = 0; row < screenRows; ++row) {
    for (int column = 0; column < screenColumns; ++column) {
      const std::uint8_t ch = lastText_[static_cast<std::size_t>(row * screenColumns + column)].ch;
      if (ch != ' ' && ch != 0 && ch != 0xFF) lastRow = row;
    }
  }
  for (int row = 0; row <= lastRow; ++row) {
    std::string line;
    for (int column = 0; column < screenColumns; ++column) {
      const std::size_t b = lastText_[static_cast<std::size_t>(row * screenColumns + column)].ch;
      cp437::appendUtf8(line, static_cast<char32_t>(glyphChars_[b]));
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace platform::terminal
