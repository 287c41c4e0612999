// The terminal frontend's class, shared by its parts: terminal_frontend.cpp
// (taking the terminal over and giving it back, the waits), terminal_output.cpp
// (the text screen with damage tracking), terminal_input.cpp (the terminal's
// answers taken out of the input, then each key decoded once) and
// terminal_pictures.cpp (graphics screens: protocol, questions and answers,
// backlog and pacing; the only part that knows whether libchafa is there).
#pragma once

#define NCURSES_NOMACROS
#include <ncursesw/curses.h>
#include <termios.h>
#include <time.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "internal/frontend.h"
#include "platform/frontends/terminal/cell_look.h"
#include "platform/frontends/terminal/frame_pacer.h"
#include "platform/frontends/terminal/picture_support.h"
#include "platform/frontends/terminal/signals.h"
#include "platform/frontends/terminal/terminal_frontend.h"

namespace platform::terminal {
// The library's picture (chafa_picture.h), known only to terminal_pictures.cpp.
class ChafaPicture;
}  // namespace platform::terminal

namespace platform::terminal::parts {

constexpr std::int64_t minBellGapMs = 100;

std::int64_t clockMs(clockid_t clock);
// A string capability of the terminal type, empty when it has none.
std::string capability(const char* name);

// Deletes the picture where its type is complete.
struct PictureDeleter {
  void operator()(ChafaPicture* picture) const;
};

class TerminalFrontend final : public Frontend {
 public:
  TerminalFrontend(const TerminalOptions& options, FILE* in, FILE* out, SCREEN* screen, const termios* modes);
  ~TerminalFrontend() override;
  TerminalFrontend(const TerminalFrontend&) = delete;
  TerminalFrontend& operator=(const TerminalFrontend&) = delete;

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
  // ---- terminal_frontend.cpp ----
  void setUp();
  void applyInputModes();

  // ---- terminal_output.cpp ----
  void setUpColoursAndGlyphs();
  void handleResize();
  void drawTooSmallNotice();
  void presentText(const Machine& state);
  void putCell(int row, int column, const Cell& cell);
  void setCursorMode(int mode);
  // The text screen as it was last shown, up to its last row with text, as
  // UTF-8 lines.
  std::string finalScreenText() const;

  // ---- terminal_input.cpp ----
  // Reads what has arrived and decodes it into state.keys; blocks for at
  // most waitMs (0: not at all) when nothing is there yet.
  void readInput(Machine& state, int waitMs);
  // Reads what the terminal sent, waiting at most waitMs; false when nothing
  // came.
  bool readArrived(int waitMs);
  // Goes once through the bytes that arrived: the terminal's answers go to
  // noteReply, each key is decoded once into decodedKeys_; an incomplete
  // sequence at the end waits for its rest unless noMoreBytes.
  void takeInput(bool noMoreBytes);
  void decodePending(Machine& state);
  // Throws ProgramEnd when SIGTERM or SIGHUP came.
  void checkEndSignal();
  // The poll time for a wait ending at deadlineMs (-1: none).
  int pollTimeout(std::int64_t deadlineMs);

  // ---- terminal_pictures.cpp ----
  void presentGraphics(const Machine& state);
  // With libchafa: sixels, kitty graphics or fine block symbols.
  void presentPicture(const Machine& state);
  // Without it: half blocks through ncurses, as text cells.
  void presentHalfBlocks(const Machine& state);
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
  // Waits, until the time for it is over, for the answer to askTerminal.
  void awaitTerminalAnswer();
  // Before the terminal goes back to the shell: an answer still on its way
  // is waited for, and whatever input is left is discarded, so that no
  // answer shows up at the shell's prompt.
  void takeOutstandingAnswers();
  void noteReply(const TerminalReply& reply);
  void chooseProtocol();
  // The descriptor that pictures are sent through, where the build draws
  // them with the library.
  void openPictureOutput();
  // What ends a picture cut short and clears the screen of pictures, for the
  // emergency restore.
  std::string pictureResetBytes() const;
  // A picture on the screen is cleared away before the terminal goes back.
  void clearPictureAtExit();

  TerminalOptions options_;
  FILE* in_;
  FILE* out_;
  SCREEN* screen_;
  bool active_ = true;
  termios savedModes_{};
  bool haveModes_;

  ColourLevel level_ = ColourLevel::none;
  bool defaultBackground_ = false;  // black is the terminal's default background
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
  bool asked_ = false;  // the question about graphics is out
  std::int64_t answerDeadlineMs_ = 0;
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
  std::unique_ptr<ChafaPicture, PictureDeleter> picture_;  // none without the library
  std::vector<std::string> shownRows_;                     // of a symbol picture, as sent

  std::vector<std::uint8_t> pending_;
  std::deque<KeyStroke> decodedKeys_;  // decoded, not yet in the machine's buffer
  std::int64_t lastInputMs_ = 0;
  bool inputClosed_ = false;

  bool sounding_ = false;
  std::int64_t lastBellMs_ = -minBellGapMs;
};

}  // namespace platform::terminal::parts
