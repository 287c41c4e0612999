#include "platform/frontends/terminal/picture_channel.h"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>

#include "internal/frame.h"
#include "shared/fd_io.h"

#ifdef LINGUATRIX_HAVE_CHAFA
#include "platform/frontends/terminal/chafa_picture.h"
#endif

namespace platform::terminal {

bool PictureChannel::available() {
#ifdef LINGUATRIX_HAVE_CHAFA
  return ChafaPicture::available();
#else
  return false;
#endif
}

namespace {

// Deletes every kitty image on the screen, without an answer.
constexpr std::string_view kittyDeleteAll = "\033_Ga=d,d=A,q=2\033\\";

#ifdef LINGUATRIX_HAVE_CHAFA
// A cell's size in pixels when the terminal tells none: a VGA text cell.
constexpr int defaultCellWidthPx = 8;
constexpr int defaultCellHeightPx = 16;

// Moves the cursor to a cell (0-based).
std::string cursorTo(int row, int column) {
  return "\033[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

// Blank cells on black.
std::string blackCells(int count) { return "\033[0;40m" + std::string(static_cast<std::size_t>(count), ' '); }
#endif

}  // namespace

PictureChannel::PictureChannel(std::shared_ptr<TerminalSession> session, std::shared_ptr<TerminalBytes> bytes,
                               Clock& clock)
    : session_(std::move(session)), bytes_(std::move(bytes)), clock_(clock) {
  traits_.term = session_->options().terminalType;
  traits_.environment = session_->options().environment.value_or(TerminalEnvironment::ofProcess());
  readCellSize();
  chooseProtocol();
  openPictureOutput();
}

PictureChannel::~PictureChannel() {
  if (pictureFd_ >= 0) ::close(pictureFd_);
}

void PictureDeleter::operator()(ChafaPicture* picture) const {
#ifdef LINGUATRIX_HAVE_CHAFA
  delete picture;
#else
  (void)picture;  // never made without the library
#endif
}

void PictureChannel::openPictureOutput() {
#ifdef LINGUATRIX_HAVE_CHAFA
  if (const char* name = ::ttyname(session_->outputFd())) {
    pictureFd_ = ::open(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  }
#endif
}

std::string PictureChannel::resetBytes() const {
  std::string reset = protocol_ == PictureProtocol::kitty ? std::string(kittyDeleteAll) : std::string();
#ifdef LINGUATRIX_HAVE_CHAFA
  // A picture cut off in its escape sequence would swallow the rest: the
  // string terminator ends it (and means nothing outside one).
  reset = "\033\\" + reset;
#endif
  return reset;
}

void PictureChannel::tidyUpForShell() {
  // As long as the first graphics screen would wait for it (replyWaitMs
  // after the start); a terminal that has not answered by then will not.
  while (asked_ && !traits_.deviceAttributes && !bytes_->closed() && clock_.monotonicMs() < answerDeadlineMs_) {
    if (!bytes_->readArrived(static_cast<int>(answerDeadlineMs_ - clock_.monotonicMs()))) break;
    bytes_->takeInput(false, session_->tooSmall());
  }
  bytes_->discardRest();
  if (rawScreen_) {
    // No picture stays behind on the terminal.
    finishPicture();
    rawScreen_ = false;
    writeAll(session_->outputFd(),
             std::string(protocol_ == PictureProtocol::kitty ? kittyDeleteAll : "") + "\033[0m\033[H\033[2J");
  }
  if (pictureFd_ >= 0) ::close(pictureFd_);
  pictureFd_ = -1;
}

#ifdef LINGUATRIX_HAVE_CHAFA
// The picture goes to the terminal past ncurses, which keeps the text screen
// it last drew as its idea of the screen; release() makes it repaint.
bool PictureChannel::present(const Machine& state, const ScreenDamage& damage, bool fresh) {
  fresh = fresh || stale_ || !rawScreen_;
  if (!fresh && !damage.everything && !damage.picture) return true;
  if (fresh) {
    finishPicture();
    pacer_.reset();
  } else if (!pacer_.mayDraw(clock_.monotonicMs(), sendBacklog())) {
    return false;  // drawn when the terminal is ready and the gap is over
  }
  awaitTerminalAnswer();
  const std::int64_t startMs = clock_.monotonicMs();
  const SymbolColours colours = chooseSymbolColours(tigetnum("colors"), tigetflag("RGB") > 0, traits_);
  if (!picture_ || picture_->protocol() != protocol_) picture_.reset(new ChafaPicture(protocol_, colours));
  renderGraphicsFrame(state, frame_);

  const int cellWidthPx = cellWidthPx_ > 0 ? cellWidthPx_ : defaultCellWidthPx;
  const int cellHeightPx = cellHeightPx_ > 0 ? cellHeightPx_ : defaultCellHeightPx;
  // A sixel image that reaches the terminal's bottom row scrolls the screen
  // in many terminals: then the picture keeps off the last row.
  const int areaRows =
      protocol_ == PictureProtocol::sixel && session_->rows() <= screenRows ? screenRows - 1 : screenRows;
  const PictureArea area = fitPicture(screenColumns, areaRows, cellWidthPx, cellHeightPx);
  const std::vector<std::string> parts = picture_->encode(frame_, area.columns, area.rows, cellWidthPx, cellHeightPx);

  session_->setCursorMode(0);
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
  stale_ = false;
  pacer_.drawn(startMs, clock_.monotonicMs());
  return true;
}
#else
bool PictureChannel::present(const Machine& /*state*/, const ScreenDamage& /*damage*/, bool /*fresh*/) {
  return true;  // never chosen without the library
}
#endif

std::int64_t PictureChannel::msUntilDue(std::int64_t nowMs) const {
  // With a backlog, the wait wakes when the terminal takes more.
  if (!pacer_.pending() || hasBacklog()) return -1;
  return std::max<std::int64_t>(0, pacer_.dueMs() - nowMs);
}

int PictureChannel::backlogFd() const { return hasBacklog() ? session_->outputFd() : -1; }

bool PictureChannel::sendBacklog() {
  if (!hasBacklog()) return true;
  // Without a descriptor of its own, the shared one is made non-blocking
  // for the moment.
  const int fd = pictureFd_ >= 0 ? pictureFd_ : session_->outputFd();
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

void PictureChannel::finishPicture() {
  while (!sendBacklog()) {
    pollfd out{session_->outputFd(), POLLOUT, 0};
    ::poll(&out, 1, 100);
  }
}

void PictureChannel::release() {
  if (!rawScreen_) return;
  finishPicture();
  rawScreen_ = false;
  pacer_.reset();
  // The picture's buffers are of no use on a text screen.
  picture_.reset();
  shownRows_ = {};
  frame_ = {};
  backlog_ = {};
  malloc_trim(0);  // and back to the system, so the text screens stay small
  if (protocol_ != PictureProtocol::symbols) {
    // Images go with the cleared screen; kitty's are deleted as well.
    writeAll(session_->outputFd(),
             std::string(protocol_ == PictureProtocol::kitty ? kittyDeleteAll : "") + "\033[0m\033[H\033[2J");
  }
  clearok(stdscr, TRUE);
  touchwin(stdscr);
}

void PictureChannel::readCellSize() {
  winsize size{};
  if (::ioctl(session_->outputFd(), TIOCGWINSZ, &size) == 0 && size.ws_xpixel > 0 && size.ws_ypixel > 0 &&
      size.ws_col > 0 && size.ws_row > 0) {
    cellWidthPx_ = size.ws_xpixel / size.ws_col;
    cellHeightPx_ = size.ws_ypixel / size.ws_row;
    cellSizeFromWindow_ = cellWidthPx_ > 0 && cellHeightPx_ > 0;
  }
}

bool PictureChannel::drawsPixels() {
  awaitTerminalAnswer();
  return protocol_ != PictureProtocol::symbols;
}

void PictureChannel::chooseProtocol() {
  const PictureProtocol chosen = choosePictureProtocol(traits_);
  if (chosen == protocol_) return;
  protocol_ = chosen;
  // A picture on the screen is drawn again the new way.
  if (rawScreen_) stale_ = true;
}

void PictureChannel::askTerminal(bool aboutBackground) {
  bool aboutGraphics = false;
#ifdef LINGUATRIX_HAVE_CHAFA
  aboutGraphics = deviceAttributesMatter(traits_) || (!cellSizeFromWindow_ && protocol_ != PictureProtocol::kitty);
#endif
  if (!aboutBackground && !aboutGraphics) return;
  // The background, the cell size (answered by most terminals that draw
  // sixels), then the device attributes, which every terminal answers and
  // so also mark the end.
  std::string question = aboutBackground ? "\033]11;?\033\\" : "";
  if (aboutGraphics && !cellSizeFromWindow_) question += "\033[16t";
  question += "\033[c";
  writeAll(session_->outputFd(), question);
  asked_ = true;
  answerDeadlineMs_ = clock_.monotonicMs() + std::max(session_->options().replyWaitMs, 0);
}

void PictureChannel::awaitTerminalAnswer() {
  while (asked_ && !traits_.deviceAttributes && !bytes_->closed()) {
    // After the time is over, still whatever has arrived unread.
    const std::int64_t left = std::max<std::int64_t>(0, answerDeadlineMs_ - clock_.monotonicMs());
    if (bytes_->readArrived(static_cast<int>(left))) {
      bytes_->takeInput(false, session_->tooSmall());
    } else if (left == 0) {
      break;
    }
  }
}

void PictureChannel::noteReply(const TerminalReply& reply) {
  if (reply.kind == ReplyKind::background) {
    lightBackground_ = lightBackground_ || isLightBackground(reply.parameters);
  } else if (reply.kind == ReplyKind::deviceAttributes) {
    traits_.deviceAttributes = reply.parameters;
    chooseProtocol();  // also when the answer came late
  } else if (reply.kind == ReplyKind::cellSize && !cellSizeFromWindow_) {
    const int heightPx = reply.parameters[0];
    const int widthPx = reply.parameters[1];
    if (widthPx > 0 && heightPx > 0 && widthPx <= 1000 && heightPx <= 1000) {
      if ((widthPx != cellWidthPx_ || heightPx != cellHeightPx_) && rawScreen_) stale_ = true;
      cellWidthPx_ = widthPx;
      cellHeightPx_ = heightPx;
    }
  }
}

}  // namespace platform::terminal
