// Graphics screens as pictures on the terminal: sixels, kitty graphics or
// fine block symbols through libchafa, sent past ncurses. Also the choice of
// the protocol, the questions to the terminal about its graphics (and its
// background) and what the answers change, and the send backlog and pacing
// of the pictures. The
// only part of the terminal frontend that knows whether the build has
// libchafa.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "internal/clock.h"
#include "platform/frontends/terminal/frame_pacer.h"
#include "platform/frontends/terminal/graphics_channel.h"
#include "platform/frontends/terminal/picture_support.h"
#include "platform/frontends/terminal/terminal_bytes.h"
#include "platform/frontends/terminal/terminal_session.h"

namespace platform::terminal {

// The library's picture (chafa_picture.h), known only to picture_channel.cpp.
class ChafaPicture;
// Deletes the picture where its type is complete.
struct PictureDeleter {
  void operator()(ChafaPicture* picture) const;
};

class PictureChannel final : public GraphicsChannel {
 public:
  // Chooses the protocol from what the environment and the terminal type
  // say and opens the descriptor that pictures are sent through.
  PictureChannel(std::shared_ptr<TerminalSession> session, std::shared_ptr<TerminalBytes> bytes, Clock& clock);
  ~PictureChannel() override;
  PictureChannel(const PictureChannel&) = delete;
  PictureChannel& operator=(const PictureChannel&) = delete;

  // Whether pictures can be drawn: the build has libchafa and the library
  // can be opened (at the first call).
  static bool available();

  // Whether the terminal draws the pictures in pixels (sixel or kitty
  // graphics) rather than in symbols, once its answer about its graphics has
  // come or the time for it is over.
  bool drawsPixels();

  bool present(const Machine& state, const ScreenDamage& damage, bool fresh) override;
  // Before ncurses draws again over a picture it does not know of: the
  // picture is taken away and ncurses repaints the whole screen.
  void release() override;
  std::int64_t msUntilDue(std::int64_t nowMs) const override;

  // The descriptor to wait on until the terminal takes more of the picture;
  // -1 when all of it is out.
  int backlogFd() const;
  // Sends what the terminal takes of the picture without waiting; true when
  // all of it is out.
  bool sendBacklog();
  // Waits until the picture is out: nothing else may go into the middle of
  // its escape sequence.
  void finishPicture();

  // The terminal's size of a cell in pixels, where the kernel tells it.
  void readCellSize();
  // Asks the terminal about its graphics, where the answer could change how
  // pictures are drawn, and about its background when aboutBackground; the
  // answers come through bytes.
  void askTerminal(bool aboutBackground);
  // An answer of the terminal (background, device attributes, cell size).
  void noteReply(const TerminalReply& reply);
  // Whether the terminal said its background is light; asked once, the
  // answer is taken.
  bool takeLightBackground() { return std::exchange(lightBackground_, false); }

  // What ends a picture cut short and clears the screen of pictures, for
  // the emergency restore.
  std::string resetBytes() const;
  // Before the terminal goes back to the shell: an answer still on its way
  // is waited for and whatever input is left is discarded (so that no answer
  // shows up at the shell's prompt), and a picture on the screen is cleared
  // away.
  void tidyUpForShell();

 private:
  bool hasBacklog() const { return backlogSent_ < backlog_.size(); }
  void chooseProtocol();
  // Waits, until the time for it is over, for the answer to askTerminal.
  void awaitTerminalAnswer();
  void openPictureOutput();

  std::shared_ptr<TerminalSession> session_;
  std::shared_ptr<TerminalBytes> bytes_;
  Clock& clock_;
  TerminalTraits traits_;
  PictureProtocol protocol_ = PictureProtocol::symbols;
  bool asked_ = false;            // the questions are out; the device attributes answer last
  bool lightBackground_ = false;  // said by the terminal, not yet taken
  std::int64_t answerDeadlineMs_ = 0;
  int cellWidthPx_ = 0;  // 0: unknown
  int cellHeightPx_ = 0;
  bool cellSizeFromWindow_ = false;  // the kernel's window size has the pixels
  // A picture is on the screen, sent past ncurses.
  bool rawScreen_ = false;
  // The picture on the screen is to be drawn anew (a late answer changed how).
  bool stale_ = false;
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
};

}  // namespace platform::terminal
