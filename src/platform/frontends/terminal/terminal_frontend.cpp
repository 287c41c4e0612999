#include "platform/frontends/terminal/terminal_frontend.h"

#define NCURSES_NOMACROS
#include <fcntl.h>
#include <langinfo.h>
#include <malloc.h>
#include <ncursesw/curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "internal/fd_io.h"
#include "internal/frame.h"
#include "platform/cp437.h"
#include "platform/frontends/terminal/cell_look.h"
#include "platform/frontends/terminal/decoder.h"
#include "platform/frontends/terminal/frame_pacer.h"
#include "platform/frontends/terminal/half_blocks.h"
#include "platform/frontends/terminal/picture_support.h"
#include "platform/frontends/terminal/signals.h"
#include "platform/program.h"

#ifdef LINGUATRIX_HAVE_CHAFA
#include "platform/frontends/terminal/chafa_picture.h"
#endif

namespace platform::terminal {

namespace {

// How long the rest of an escape sequence (or of a UTF-8 character) may take
// to arrive before the bytes so far are taken as they are.
constexpr std::int64_t sequenceWaitMs = 50;
// More keys than this waiting are dropped, as a full keyboard buffer drops them.
constexpr std::size_t maxQueuedKeys = 4096;
constexpr std::int64_t minBellGapMs = 100;
// Deletes every kitty image on the screen, without an answer.
constexpr std::string_view kittyDeleteAll = "\033_Ga=d,d=A,q=2\033\\";

std::int64_t clockMs(clockid_t clock) {
  timespec ts{};
  ::clock_gettime(clock, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
}

// Makes the character type UTF-8, which ncursesw needs to show the glyphs.
void useUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

#ifdef LINGUATRIX_HAVE_CHAFA
// A cell's size in pixels when the terminal tells none: a VGA text cell.
constexpr int defaultCellWidthPx = 8;
constexpr int defaultCellHeightPx = 16;
// How long after the time for the answer the end of the program still waits
// for it.
constexpr std::int64_t answerGraceMs = 300;

// Moves the cursor to a cell (0-based).
std::string cursorTo(int row, int column) {
  return "\033[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

// Blank cells on black.
std::string blackCells(int count) { return "\033[0;40m" + std::string(static_cast<std::size_t>(count), ' '); }
#endif

std::string capability(const char* name) {
  char* value = tigetstr(name);
  // terminfo marks a capability that is not a string by the address -1.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

class TerminalFrontend;
TerminalFrontend* processFrontend = nullptr;  // the one that owns the process's terminal
std::terminate_handler previousTerminate = nullptr;

class TerminalFrontend final : public Frontend {
 public:
  TerminalFrontend(const TerminalOptions& options, FILE* in, FILE* out, SCREEN* screen, const termios* modes)
      : options_(options), in_(in), out_(out), screen_(screen), haveModes_(modes != nullptr) {
    if (modes) savedModes_ = *modes;
    setUp();
  }

  ~TerminalFrontend() override { restoreTerminal(false); }

  void present(const Machine& state) override;
  bool waitForKey(Machine& state, int timeoutMs) override;
  void pollInput(Machine& state) override;
  void tone(int frequencyHz) override;
  void silence() override { sounding_ = false; }
  void delay(Machine& state, int delayMs) override;
  std::int64_t monotonicMs() override { return clockMs(CLOCK_MONOTONIC); }
  std::int64_t wallClockMs() override { return clockMs(CLOCK_REALTIME); }
  void shutdown() override { restoreTerminal(signals::endSignal() == 0); }
  // A terminal without colours shows the screen as a monochrome display.
  int displayCombinationCode() const override { return level_ == ColourLevel::none ? 7 : 8; }

  // Gives the terminal back; with showFinalScreen, the last text screen is
  // written to the normal screen afterwards, as the program's farewell stays
  // on a DOS screen.
  void restoreTerminal(bool showFinalScreen);

 private:
  void setUp();
  void applyInputModes();
  void handleResize();
  void drawTooSmallNotice();
  void presentText(const Machine& state);
  void presentGraphics(const Machine& state);
#ifdef LINGUATRIX_HAVE_CHAFA
  void presentPicture(const Machine& state);
#else
  void presentHalfBlocks(const Machine& state);
#endif
  // Before ncurses draws again over a picture it does not know of: the
  // picture is taken away and ncurses repaints the whole screen.
  void releaseRawScreen();
  // Sends what the terminal takes of the picture without waiting; true when
  // all of it is out.
  bool sendBacklog();
  // Waits until the picture is out: nothing else may go into the middle of
  // its escape sequence.
  void finishPicture();
  bool hasBacklog() const { return backlogSent_ < backlog_.size(); }
  // The terminal's size of a cell in pixels, where it tells it.
  void readCellSize();
  // Asks the terminal about its graphics; the answer is taken from the input.
  void askTerminal();
#ifdef LINGUATRIX_HAVE_CHAFA
  // Waits, until the time for it is over, for the answer to askTerminal.
  void awaitTerminalAnswer();
#endif
  // Takes the terminal's answers out of the input bytes, leaving the keys.
  void takeReplies(bool noMoreBytes);
  // Before the terminal goes back to the shell: an answer still on its way
  // is waited for, and whatever input is left is discarded, so that no
  // answer shows up at the shell's prompt.
  void takeOutstandingAnswers();
  void noteReply(const TerminalReply& reply);
  void chooseProtocol();
  void putCell(int row, int column, const Cell& cell);
  void setCursorMode(int mode);
  // Reads what has arrived and decodes it into state.keys; blocks for at
  // most waitMs (0: not at all) when nothing is there yet.
  void readInput(Machine& state, int waitMs);
  void decodePending(Machine& state);
  // Throws ProgramEnd when SIGTERM or SIGHUP came.
  void checkEndSignal();
  // The poll time for a wait ending at deadlineMs (-1: none).
  int pollTimeout(std::int64_t deadlineMs);

  TerminalOptions options_;
  FILE* in_;
  FILE* out_;
  SCREEN* screen_;
  bool active_ = true;
  termios savedModes_{};
  bool haveModes_;

  ColourLevel level_ = ColourLevel::none;
  std::array<wchar_t, 256> glyphChars_{};
  TextCells shown_{};
  bool shownValid_ = false;
  bool tooSmall_ = false;
  int rows_ = 0;
  int columns_ = 0;
  int cursorMode_ = -1;
  int shownCursorRow_ = -1;
  int shownCursorColumn_ = -1;
  bool showingGraphics_ = false;
  std::uint64_t shownGeneration_ = 0;  // of the graphics picture shown

  TerminalTraits traits_;
  PictureProtocol protocol_ = PictureProtocol::symbols;
#ifdef LINGUATRIX_HAVE_CHAFA
  bool asked_ = false;  // the question about graphics is out
  std::int64_t answerDeadlineMs_ = 0;
#endif
  int cellWidthPx_ = 0;  // 0: unknown
  int cellHeightPx_ = 0;
  bool cellSizeFromWindow_ = false;  // the kernel's window size has the pixels
  // The screen shows output that ncurses did not send (a picture).
  bool rawScreen_ = false;
  FramePacer pacer_;
  // Picture bytes not yet taken by the terminal: a slow terminal holds up
  // the next picture, not the program.
  std::string backlog_;
  std::size_t backlogSent_ = 0;
  // The terminal opened once more, for writing without blocking; the flags
  // of the descriptors shared with the shell stay as they are. -1: none.
  int pictureFd_ = -1;
  std::vector<std::uint32_t> frame_;
#ifdef LINGUATRIX_HAVE_CHAFA
  std::unique_ptr<ChafaPicture> picture_;
  std::vector<std::string> shownRows_;  // of a symbol picture, as sent
#endif

  std::vector<std::uint8_t> pending_;
  std::int64_t lastInputMs_ = 0;
  bool inputClosed_ = false;

  bool sounding_ = false;
  std::int64_t lastBellMs_ = -minBellGapMs;
};

void TerminalFrontend::setUp() {
  // From here on the frontend works on its own copies of the descriptors.
  options_.inputFd = fileno(in_);
  options_.outputFd = fileno(out_);
  set_term(screen_);
  raw();
  noecho();
  nonl();
  typeahead(-1);  // never cut a drawing short because keys are waiting
  intrflush(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  if (has_colors() && start_color() == OK) {
    level_ = (COLORS >= 16 && COLOR_PAIRS >= pairCount(ColourLevel::sixteen)) ? ColourLevel::sixteen
             : COLOR_PAIRS >= pairCount(ColourLevel::eight)                   ? ColourLevel::eight
                                                                              : ColourLevel::none;
    for (int pair = 1; pair < pairCount(level_); ++pair) {
      init_pair(static_cast<short>(pair), static_cast<short>(pairForeground(pair, level_)),
                static_cast<short>(pairBackground(pair, level_)));
    }
  }
  for (int b = 0; b < 256; ++b) {
    auto ch = static_cast<wchar_t>(screenGlyph(static_cast<std::uint8_t>(b)));
    // A glyph that the locale cannot show in one column would shift the row.
    if (::wcwidth(ch) != 1) ch = b >= 0x20 && b < 0x7F ? static_cast<wchar_t>(b) : L'?';
    glyphChars_[static_cast<std::size_t>(b)] = ch;
  }
  applyInputModes();
  getmaxyx(stdscr, rows_, columns_);
  tooSmall_ = rows_ < screenRows || columns_ < screenColumns;

  traits_.term = options_.terminalType;
  traits_.environment = options_.environment.value_or(TerminalEnvironment::ofProcess());
  readCellSize();
  chooseProtocol();
  askTerminal();
#ifdef LINGUATRIX_HAVE_CHAFA
  if (const char* name = ::ttyname(options_.outputFd)) {
    pictureFd_ = ::open(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  }
#endif

  if (options_.ownProcess) {
    std::string reset = capability("sgr0") + capability("cnorm") + capability("rmcup");
    if (protocol_ == PictureProtocol::kitty) reset = std::string(kittyDeleteAll) + reset;
#ifdef LINGUATRIX_HAVE_CHAFA
    // A picture cut off in its escape sequence would swallow the rest: the
    // string terminator ends it (and means nothing outside one).
    reset = "\033\\" + reset;
#endif
    signals::prepareEmergencyRestore(reset, options_.outputFd, haveModes_ ? options_.inputFd : -1, savedModes_);
    termios programModes{};
    if (haveModes_ && ::tcgetattr(options_.inputFd, &programModes) == 0) {
      signals::prepareContinue(capability("smcup"), programModes);
    }
    signals::installStopHandlers();
  }
}

// Raw input on the input descriptor as well, in case it is not the one
// ncurses set up (it changes the modes of its output).
void TerminalFrontend::applyInputModes() {
  if (!haveModes_) return;
  termios raw = savedModes_;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(options_.inputFd, TCSANOW, &raw);
}

void TerminalFrontend::restoreTerminal(bool showFinalScreen) {
  if (!active_) return;
  active_ = false;
  if (options_.ownProcess) signals::clearEmergencyRestore();
  set_term(screen_);
  // Still in raw mode, so that a late answer is not echoed.
  takeOutstandingAnswers();
  if (rawScreen_) {
    // No picture stays behind on the terminal.
    finishPicture();
    rawScreen_ = false;
    writeAll(options_.outputFd,
             std::string(protocol_ == PictureProtocol::kitty ? kittyDeleteAll : "") + "\033[0m\033[H\033[2J");
  }
  const bool alternateScreen = !capability("rmcup").empty();
  endwin();
  if (haveModes_) ::tcsetattr(options_.inputFd, TCSANOW, &savedModes_);
  if (showFinalScreen && alternateScreen && shownValid_ && !showingGraphics_) {
    // The screen as it was last shown, up to its last row with text.
    std::string text;
    int lastRow = -1;
    for (int row = 0; row < screenRows; ++row) {
      for (int column = 0; column < screenColumns; ++column) {
        const std::uint8_t ch = shown_[static_cast<std::size_t>(row * screenColumns + column)].ch;
        if (ch != ' ' && ch != 0 && ch != 0xFF) lastRow = row;
      }
    }
    for (int row = 0; row <= lastRow; ++row) {
      std::string line;
      for (int column = 0; column < screenColumns; ++column) {
        const std::size_t b = shown_[static_cast<std::size_t>(row * screenColumns + column)].ch;
        cp437::appendUtf8(line, static_cast<char32_t>(glyphChars_[b]));
      }
      while (!line.empty() && line.back() == ' ') line.pop_back();
      text += line;
      text += '\n';
    }
    std::fputs(text.c_str(), out_);
  }
  std::fflush(out_);
  delscreen(screen_);
  if (pictureFd_ >= 0) ::close(pictureFd_);
  pictureFd_ = -1;
  std::fclose(in_);
  std::fclose(out_);
  if (processFrontend == this) processFrontend = nullptr;
}

void TerminalFrontend::setCursorMode(int mode) {
  if (mode == cursorMode_) return;
  cursorMode_ = mode;
  curs_set(mode);
}

void TerminalFrontend::putCell(int row, int column, const Cell& cell) {
  const CellLook look = lookOf(cell.attr, level_);
  attr_t attrs = A_NORMAL;
  if (look.bold) attrs |= A_BOLD;
  if (look.blink) attrs |= A_BLINK;
  if (look.reverse) attrs |= A_REVERSE;
  const wchar_t text[2] = {glyphChars_[cell.ch], L'\0'};
  cchar_t c{};
  setcchar(&c, text, attrs, static_cast<short>(look.pair), nullptr);
  mvwadd_wchnstr(stdscr, row, column, &c, 1);
}

void TerminalFrontend::handleResize() {
  winsize size{};
  if (::ioctl(fileno(out_), TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    if (size.ws_row != rows_ || size.ws_col != columns_) {
      rows_ = size.ws_row;
      columns_ = size.ws_col;
      resize_term(rows_, columns_);
    }
  }
  readCellSize();
  tooSmall_ = rows_ < screenRows || columns_ < screenColumns;
  // Whatever the terminal did with the old picture: draw everything anew.
  // After a stop the cursor is whatever the shell left (visible): made
  // visible here too, the next drawing sets the one the program wants.
  shownValid_ = false;
  shownCursorRow_ = shownCursorColumn_ = -1;
  wclear(stdscr);
  curs_set(1);
  cursorMode_ = 1;
}

void TerminalFrontend::drawTooSmallNotice() {
  releaseRawScreen();
  werase(stdscr);
  setCursorMode(0);
  std::wstring notice = L"Das Fenster ist zu klein: Linguatrix braucht 80 x 25 Zeichen, jetzt sind es " +
                        std::to_wstring(columns_) + L" x " + std::to_wstring(rows_) +
                        L". Bitte vergrößern Sie das Fenster.";
  // Word-wrapped to the width there is.
  int row = 0;
  std::size_t start = 0;
  const auto width = static_cast<std::size_t>(std::max(columns_, 1));
  while (start < notice.size() && row < rows_) {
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

void TerminalFrontend::present(const Machine& state) {
  if (!active_) return;
  set_term(screen_);
  if (options_.ownProcess && signals::takeResize()) handleResize();
  if (tooSmall_) {
    if (shownValid_ || shownCursorRow_ != -2) {
      drawTooSmallNotice();
      shownValid_ = false;
      shownCursorRow_ = -2;  // the notice is up
    }
    return;
  }
  if (state.mode == VideoMode::graphics) {
    presentGraphics(state);
  } else {
    presentText(state);
  }
}

void TerminalFrontend::presentText(const Machine& state) {
  bool changed = !shownValid_ || showingGraphics_;
  if (changed) {
    releaseRawScreen();
    showingGraphics_ = false;
    for (int row = 0; row < screenRows; ++row) {
      for (int column = 0; column < screenColumns; ++column) {
        const std::size_t i = static_cast<std::size_t>(row * screenColumns + column);
        putCell(row, column, state.cells[i]);
      }
    }
    shown_ = state.cells;
  } else {
    for (std::size_t i = 0; i < state.cells.size(); ++i) {
      if (state.cells[i] == shown_[i]) continue;
      putCell(static_cast<int>(i) / screenColumns, static_cast<int>(i) % screenColumns, state.cells[i]);
      shown_[i] = state.cells[i];
      changed = true;
    }
  }
  shownValid_ = true;

  const CursorShape shape = state.cursorShape;
  // A shape that fills most of the cell is a block; otherwise a line.
  const int mode = !shape.visible() ? 0 : (shape.start <= shape.end / 2 ? 2 : 1);
  const bool cursorMoved = state.cursorRow != shownCursorRow_ || state.cursorColumn != shownCursorColumn_;
  if (!changed && !cursorMoved && mode == cursorMode_) return;
  wmove(stdscr, std::clamp(state.cursorRow, 0, screenRows - 1), std::clamp(state.cursorColumn, 0, screenColumns - 1));
  shownCursorRow_ = state.cursorRow;
  shownCursorColumn_ = state.cursorColumn;
  wnoutrefresh(stdscr);
  setCursorMode(mode);
  doupdate();
}

void TerminalFrontend::presentGraphics(const Machine& state) {
#ifdef LINGUATRIX_HAVE_CHAFA
  presentPicture(state);
#else
  presentHalfBlocks(state);
#endif
}

#ifndef LINGUATRIX_HAVE_CHAFA
// Without the picture library: half blocks through ncurses, as text cells.
void TerminalFrontend::presentHalfBlocks(const Machine& state) {
  if (shownValid_ && showingGraphics_ && state.displayGeneration == shownGeneration_) return;
  shownGeneration_ = state.displayGeneration;
  renderGraphicsFrame(state, frame_);
  const TextCells cells = halfBlockCells(frame_);
  const bool redrawAll = !shownValid_ || !showingGraphics_;
  bool changed = redrawAll;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (!redrawAll && cells[i] == shown_[i]) continue;
    putCell(static_cast<int>(i) / screenColumns, static_cast<int>(i) % screenColumns, cells[i]);
    changed = true;
  }
  shown_ = cells;
  shownValid_ = true;
  showingGraphics_ = true;
  if (!changed && cursorMode_ == 0) return;
  wnoutrefresh(stdscr);
  setCursorMode(0);
  doupdate();
}
#endif

#ifdef LINGUATRIX_HAVE_CHAFA
// The picture goes to the terminal past ncurses, which keeps the text screen
// it last drew as its idea of the screen; releaseRawScreen makes it repaint.
void TerminalFrontend::presentPicture(const Machine& state) {
  const bool fresh = !shownValid_ || !showingGraphics_;
  if (!fresh && state.displayGeneration == shownGeneration_) return;
  if (fresh) {
    finishPicture();
    pacer_.reset();
  } else if (!pacer_.mayDraw(monotonicMs(), sendBacklog())) {
    return;  // drawn when the terminal is ready and the gap is over (readInput)
  }
  awaitTerminalAnswer();
  const std::int64_t startMs = monotonicMs();
  shownGeneration_ = state.displayGeneration;
  const SymbolColours colours = chooseSymbolColours(tigetnum("colors"), tigetflag("RGB") > 0, traits_);
  if (!picture_ || picture_->protocol() != protocol_) picture_ = std::make_unique<ChafaPicture>(protocol_, colours);
  renderGraphicsFrame(state, frame_);

  const int cellWidthPx = cellWidthPx_ > 0 ? cellWidthPx_ : defaultCellWidthPx;
  const int cellHeightPx = cellHeightPx_ > 0 ? cellHeightPx_ : defaultCellHeightPx;
  // A sixel image that reaches the terminal's bottom row scrolls the screen
  // in many terminals: then the picture keeps off the last row.
  const int areaRows = protocol_ == PictureProtocol::sixel && rows_ <= screenRows ? screenRows - 1 : screenRows;
  const PictureArea area = fitPicture(screenColumns, areaRows, cellWidthPx, cellHeightPx);
  const std::vector<std::string> parts = picture_->encode(frame_, area.columns, area.rows, cellWidthPx, cellHeightPx);

  setCursorMode(0);
  std::string out;
  if (fresh) {
    // Whatever was on the terminal goes; the screen around the picture is black.
    out += "\033[0m\033[H\033[2J";
    if (protocol_ == PictureProtocol::kitty) out += kittyDeleteAll;
    shownRows_.assign(static_cast<std::size_t>(screenRows), std::string());
  }
  if (protocol_ == PictureProtocol::symbols) {
    for (int row = 0; row < screenRows; ++row) {
      std::string line;
      const int partRow = row - area.row;
      if (partRow >= 0 && partRow < area.rows && static_cast<std::size_t>(partRow) < parts.size()) {
        line = blackCells(area.column) + parts[static_cast<std::size_t>(partRow)] +
               blackCells(screenColumns - area.column - area.columns);
      } else {
        line = blackCells(screenColumns);
      }
      // Only the rows that changed.
      std::string& shown = shownRows_[static_cast<std::size_t>(row)];
      if (!fresh && line == shown) continue;
      out += cursorTo(row, 0) + line;
      shown = std::move(line);
    }
  } else {
    if (fresh) {
      for (int row = 0; row < screenRows; ++row) out += cursorTo(row, 0) + blackCells(screenColumns);
    } else if (protocol_ == PictureProtocol::kitty) {
      out += kittyDeleteAll;  // the old image under the new one would stay in the terminal's memory
    }
    out += "\033[0m" + cursorTo(area.row, area.column) + parts.front();
  }
  out += "\033[0m";
  backlog_ = std::move(out);
  backlogSent_ = 0;
  sendBacklog();
  rawScreen_ = true;
  shownValid_ = true;
  showingGraphics_ = true;
  pacer_.drawn(startMs, monotonicMs());
}
#endif

bool TerminalFrontend::sendBacklog() {
  if (!hasBacklog()) return true;
  // Without a descriptor of its own, the shared one is made non-blocking
  // for the moment.
  const int fd = pictureFd_ >= 0 ? pictureFd_ : options_.outputFd;
  const int flags = pictureFd_ >= 0 ? -1 : ::fcntl(fd, F_GETFL);
  if (flags >= 0 && !(flags & O_NONBLOCK)) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  while (hasBacklog()) {
    const ssize_t n = ::write(fd, backlog_.data() + backlogSent_, backlog_.size() - backlogSent_);
    if (n > 0) {
      backlogSent_ += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      if (n == 0 || errno != EAGAIN) backlogSent_ = backlog_.size();  // the terminal went away
      break;
    }
  }
  // ncurses writes on the same file and expects it to block.
  if (flags >= 0 && !(flags & O_NONBLOCK)) ::fcntl(fd, F_SETFL, flags);
  if (hasBacklog()) return false;
  backlog_.clear();
  backlogSent_ = 0;
  return true;
}

void TerminalFrontend::finishPicture() {
  while (!sendBacklog()) {
    pollfd out{options_.outputFd, POLLOUT, 0};
    ::poll(&out, 1, 100);
  }
}

void TerminalFrontend::releaseRawScreen() {
  if (!rawScreen_) return;
  finishPicture();
  rawScreen_ = false;
  pacer_.reset();
  // The picture's buffers are of no use on a text screen.
#ifdef LINGUATRIX_HAVE_CHAFA
  picture_.reset();
  shownRows_ = {};
#endif
  frame_ = {};
  backlog_ = {};
  malloc_trim(0);  // and back to the system, so the text screens stay small
  if (protocol_ != PictureProtocol::symbols) {
    // Images go with the cleared screen; kitty's are deleted as well.
    writeAll(options_.outputFd,
             std::string(protocol_ == PictureProtocol::kitty ? kittyDeleteAll : "") + "\033[0m\033[H\033[2J");
  }
  clearok(stdscr, TRUE);
  touchwin(stdscr);
}

void TerminalFrontend::readCellSize() {
  winsize size{};
  if (::ioctl(options_.outputFd, TIOCGWINSZ, &size) == 0 && size.ws_xpixel > 0 && size.ws_ypixel > 0 &&
      size.ws_col > 0 && size.ws_row > 0) {
    cellWidthPx_ = size.ws_xpixel / size.ws_col;
    cellHeightPx_ = size.ws_ypixel / size.ws_row;
    cellSizeFromWindow_ = cellWidthPx_ > 0 && cellHeightPx_ > 0;
  }
}

void TerminalFrontend::chooseProtocol() {
  const PictureProtocol chosen = choosePictureProtocol(traits_);
  if (chosen == protocol_) return;
  protocol_ = chosen;
  // A picture on the screen is drawn again the new way.
  if (showingGraphics_) shownValid_ = false;
}

void TerminalFrontend::askTerminal() {
#ifdef LINGUATRIX_HAVE_CHAFA
  if (!deviceAttributesMatter(traits_) && cellSizeFromWindow_) return;
  if (!deviceAttributesMatter(traits_) && protocol_ == PictureProtocol::kitty) return;
  // The cell size (answered by most terminals that draw sixels), then the
  // device attributes, which every terminal answers and so also mark the end.
  std::string question = cellSizeFromWindow_ ? "" : "\033[16t";
  question += "\033[c";
  writeAll(options_.outputFd, question);
  asked_ = true;
  answerDeadlineMs_ = monotonicMs() + std::max(options_.replyWaitMs, 0);
#endif
}

#ifdef LINGUATRIX_HAVE_CHAFA
void TerminalFrontend::awaitTerminalAnswer() {
  while (asked_ && !traits_.deviceAttributes && !inputClosed_) {
    // After the time is over, still whatever has arrived unread.
    const std::int64_t left = std::max<std::int64_t>(0, answerDeadlineMs_ - monotonicMs());
    pollfd fd{options_.inputFd, POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(left)) <= 0) {
      if (left == 0) break;
      continue;
    }
    std::uint8_t buffer[512];
    const ssize_t n = ::read(options_.inputFd, buffer, sizeof buffer);
    if (n > 0) {
      pending_.insert(pending_.end(), buffer, buffer + n);
      lastInputMs_ = monotonicMs();
      takeReplies(false);
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      inputClosed_ = true;
    }
  }
}
#endif

void TerminalFrontend::takeOutstandingAnswers() {
#ifdef LINGUATRIX_HAVE_CHAFA
  // A terminal that has not answered this long after the question will not.
  const std::int64_t lastChanceMs = answerDeadlineMs_ + answerGraceMs;
  while (asked_ && !traits_.deviceAttributes && !inputClosed_ && monotonicMs() < lastChanceMs) {
    pollfd fd{options_.inputFd, POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(lastChanceMs - monotonicMs())) <= 0) break;
    std::uint8_t buffer[512];
    const ssize_t n = ::read(options_.inputFd, buffer, sizeof buffer);
    if (n > 0) {
      pending_.insert(pending_.end(), buffer, buffer + n);
      takeReplies(false);
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      inputClosed_ = true;
    }
  }
#endif
  if (!inputClosed_) ::tcflush(options_.inputFd, TCIFLUSH);
}

void TerminalFrontend::takeReplies(bool noMoreBytes) {
  std::size_t at = 0;
  while (at < pending_.size()) {
    const std::span<const std::uint8_t> rest(pending_.data() + at, pending_.size() - at);
    const TerminalReply reply = parseTerminalReply(rest, noMoreBytes);
    if (reply.kind == ReplyKind::incomplete) break;
    if (reply.kind == ReplyKind::none) {
      // Keys stay for the key decoder.
      const DecodeResult key = decodeKey(rest, noMoreBytes);
      if (key.status == DecodeStatus::incomplete) break;
      at += std::max<std::size_t>(key.length, 1);
      continue;
    }
    noteReply(reply);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(at),
                   pending_.begin() + static_cast<std::ptrdiff_t>(at + reply.length));
  }
}

void TerminalFrontend::noteReply(const TerminalReply& reply) {
  if (reply.kind == ReplyKind::deviceAttributes) {
    traits_.deviceAttributes = reply.parameters;
    chooseProtocol();  // also when the answer came late
  } else if (reply.kind == ReplyKind::cellSize && !cellSizeFromWindow_) {
    const int heightPx = reply.parameters[0];
    const int widthPx = reply.parameters[1];
    if (widthPx > 0 && heightPx > 0 && widthPx <= 1000 && heightPx <= 1000) {
      if ((widthPx != cellWidthPx_ || heightPx != cellHeightPx_) && showingGraphics_) shownValid_ = false;
      cellWidthPx_ = widthPx;
      cellHeightPx_ = heightPx;
    }
  }
}

void TerminalFrontend::checkEndSignal() {
  if (!options_.ownProcess) return;
  if (const int signalNumber = signals::endSignal()) throw ProgramEnd{128 + signalNumber, {}};
}

int TerminalFrontend::pollTimeout(std::int64_t deadlineMs) {
  const std::int64_t now = monotonicMs();
  std::int64_t wait = deadlineMs < 0 ? -1 : std::max<std::int64_t>(0, deadlineMs - now);
  if (!pending_.empty()) {
    const std::int64_t sequenceLeft = std::max<std::int64_t>(0, lastInputMs_ + sequenceWaitMs - now);
    wait = wait < 0 ? sequenceLeft : std::min(wait, sequenceLeft);
  }
  if (pacer_.pending() && !hasBacklog()) {  // with a backlog, poll wakes when the terminal takes more
    const std::int64_t pictureLeft = std::max<std::int64_t>(0, pacer_.dueMs() - now);
    wait = wait < 0 ? pictureLeft : std::min(wait, pictureLeft);
  }
  return static_cast<int>(std::min<std::int64_t>(wait, 1'000'000));
}

void TerminalFrontend::readInput(Machine& state, int waitMs) {
  pollfd fds[3] = {};
  nfds_t count = 0;
  fds[count++] = {inputClosed_ ? -1 : options_.inputFd, POLLIN, 0};  // poll skips -1
  const bool watchSignals = options_.ownProcess && signals::wakeFd() >= 0;
  const nfds_t signalIndex = count;
  if (watchSignals) fds[count++] = {signals::wakeFd(), POLLIN, 0};
  const bool backlog = hasBacklog();
  const nfds_t outputIndex = count;
  if (backlog) fds[count++] = {options_.outputFd, POLLOUT, 0};
  const int ready = ::poll(fds, count, waitMs);
  if (ready > 0 && backlog && (fds[outputIndex].revents & (POLLOUT | POLLERR | POLLHUP))) sendBacklog();
  if (ready > 0 && watchSignals && (fds[signalIndex].revents & POLLIN)) {
    signals::drainWakeFd();
    checkEndSignal();
    if (signals::takeResize()) {
      handleResize();
      present(state);
    }
  }
  if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
    std::uint8_t buffer[512];
    const ssize_t n = ::read(options_.inputFd, buffer, sizeof buffer);
    if (n > 0) {
      pending_.insert(pending_.end(), buffer, buffer + n);
      lastInputMs_ = monotonicMs();
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      inputClosed_ = true;  // the terminal went away
    }
  }
  decodePending(state);
  // A picture change that had to wait for its gap, or a picture to be drawn
  // anew because a late answer of the terminal changed how.
  if ((pacer_.pending() && !hasBacklog() && monotonicMs() >= pacer_.dueMs()) || (showingGraphics_ && !shownValid_)) {
    present(state);
  }
}

void TerminalFrontend::decodePending(Machine& state) {
  const bool noMoreBytes = inputClosed_ || monotonicMs() >= lastInputMs_ + sequenceWaitMs;
  takeReplies(noMoreBytes);
  std::size_t used = 0;
  while (used < pending_.size()) {
    const DecodeResult result =
        decodeKey(std::span<const std::uint8_t>(pending_.data() + used, pending_.size() - used), noMoreBytes);
    if (result.status == DecodeStatus::incomplete) break;
    used += std::max<std::size_t>(result.length, 1);
    // Keys typed blind while the notice covers the screen are not taken.
    if (result.status == DecodeStatus::accepted && !tooSmall_ && state.keys.size() < maxQueuedKeys) {
      state.keys.push_back(result.key);
    }
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
}

void TerminalFrontend::pollInput(Machine& state) {
  checkEndSignal();
  // Show what was drawn so far, as a DOS screen shows every write at once.
  present(state);
  readInput(state, 0);
}

bool TerminalFrontend::waitForKey(Machine& state, int timeoutMs) {
  const std::int64_t deadline = timeoutMs < 0 ? -1 : monotonicMs() + timeoutMs;
  checkEndSignal();
  present(state);
  readInput(state, 0);
  while (state.keys.empty()) {
    if (inputClosed_ && pending_.empty() && deadline < 0) {
      throw ProgramEnd{128 + SIGHUP, "Linguatrix: Das Terminal ist geschlossen.\n"};
    }
    if (deadline >= 0 && monotonicMs() >= deadline) return false;
    readInput(state, pollTimeout(deadline));
  }
  return true;
}

void TerminalFrontend::delay(Machine& state, int delayMs) {
  const std::int64_t deadline = monotonicMs() + std::max(delayMs, 0);
  checkEndSignal();
  present(state);
  do {
    readInput(state, pollTimeout(deadline));
  } while (monotonicMs() < deadline);
}

void TerminalFrontend::tone(int) {
  // The terminal has no speaker of its own: the bell once per tone.
  if (sounding_ || !active_) return;
  sounding_ = true;
  const std::int64_t now = monotonicMs();
  if (now - lastBellMs_ < minBellGapMs) return;
  lastBellMs_ = now;
  set_term(screen_);
  finishPicture();
  beep();
}

void restoreAtExit() {
  if (processFrontend) processFrontend->restoreTerminal(false);
}

[[noreturn]] void restoreAtTerminate() {
  restoreAtExit();
  if (previousTerminate) previousTerminate();
  std::abort();
}

}  // namespace

std::unique_ptr<Frontend> openTerminalFrontend(const TerminalOptions& options, std::string& error) {
  useUtf8Locale();
  if (options.ownProcess) signals::install();
  termios modes{};
  const bool haveModes = ::tcgetattr(options.inputFd, &modes) == 0;
  const int inFd = ::fcntl(options.inputFd, F_DUPFD_CLOEXEC, 3);
  const int outFd = ::fcntl(options.outputFd, F_DUPFD_CLOEXEC, 3);
  FILE* in = inFd >= 0 ? ::fdopen(inFd, "r") : nullptr;
  FILE* out = outFd >= 0 ? ::fdopen(outFd, "w") : nullptr;
  if (!in || !out) {
    if (in)
      std::fclose(in);
    else if (inFd >= 0)
      ::close(inFd);
    if (out)
      std::fclose(out);
    else if (outFd >= 0)
      ::close(outFd);
    error = "Linguatrix: Das Terminal lässt sich nicht öffnen.";
    return nullptr;
  }
  const char* type = options.terminalType.empty() ? std::getenv("TERM") : options.terminalType.c_str();
  if (type == nullptr || *type == '\0') {
    std::fclose(in);
    std::fclose(out);
    error = "Linguatrix: Der Terminaltyp ist nicht gesetzt (TERM). Bitte TERM setzen, z. B. TERM=xterm-256color.";
    return nullptr;
  }
  SCREEN* screen = newterm(type, out, in);
  if (!screen) {
    std::fclose(in);
    std::fclose(out);
    error = std::string("Linguatrix: Den Terminaltyp „") + type +
            "“ kennt dieser Rechner nicht. Bitte TERM setzen, z. B. TERM=xterm-256color.";
    return nullptr;
  }
  if (capability("cup").empty()) {
    // A terminal that cannot place the cursor cannot show a screen.
    endwin();
    delscreen(screen);
    if (haveModes) ::tcsetattr(options.inputFd, TCSANOW, &modes);
    std::fclose(in);
    std::fclose(out);
    error = std::string("Linguatrix: Das Terminal „") + type +
            "“ kann den Cursor nicht setzen und daher keine Bildschirmseite zeigen.";
    return nullptr;
  }
  TerminalOptions used = options;
  used.terminalType = type;
  auto frontend = std::make_unique<TerminalFrontend>(used, in, out, screen, haveModes ? &modes : nullptr);
  if (options.ownProcess) {
    static bool hooked = false;
    if (!hooked) {
      hooked = true;
      std::atexit(restoreAtExit);
      previousTerminate = std::set_terminate(restoreAtTerminate);
    }
    processFrontend = frontend.get();
  }
  return frontend;
}

bool picturesWithChafa() {
#ifdef LINGUATRIX_HAVE_CHAFA
  return true;
#else
  return false;
#endif
}

std::unique_ptr<Frontend> createTerminalFrontend() {
  TerminalOptions options;
  int ttyFd = -1;
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    // Redirected: talk to the controlling terminal itself where there is one.
    ttyFd = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (ttyFd >= 0) {
      if (!::isatty(STDIN_FILENO)) options.inputFd = ttyFd;
      if (!::isatty(STDOUT_FILENO)) options.outputFd = ttyFd;
    }
  }
  if (!::isatty(options.inputFd) || !::isatty(options.outputFd)) {
    std::fputs("Linguatrix braucht ein Terminal: Ein- und Ausgabe sind umgeleitet und es gibt kein /dev/tty.\n",
               stderr);
    std::exit(1);
  }
  std::string error;
  auto frontend = openTerminalFrontend(options, error);
  if (ttyFd >= 0) ::close(ttyFd);  // the frontend keeps copies of the descriptors it uses
  if (!frontend) {
    std::fputs((error + "\n").c_str(), stderr);
    std::exit(1);
  }
  return frontend;
}

}  // namespace platform::terminal

// ncurses keeps one block of its start-up state for the whole process and
// offers no call to free it; the leak checker of sanitizer builds is told so.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming): the sanitizer's name
extern "C" const char* __lsan_default_suppressions() { return "leak:new_prescr\n"; }
