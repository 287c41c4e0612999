// The terminal frontend's display: hands the text screen to the text
// presenter and graphics screens to a graphics channel (the picture channel
// where libchafa is there, half blocks otherwise), shows the notice while the
// terminal is too small, follows its resizes, and gives the terminal back.
#pragma once

#include <memory>

#include "internal/display.h"
#include "platform/frontends/terminal/half_block_channel.h"
#include "platform/frontends/terminal/picture_channel.h"
#include "platform/frontends/terminal/terminal_session.h"
#include "platform/frontends/terminal/text_graphics_channel.h"
#include "platform/frontends/terminal/text_presenter.h"

namespace platform::terminal {

class TerminalDisplay final : public Display {
 public:
  TerminalDisplay(std::shared_ptr<TerminalSession> session, std::shared_ptr<PictureChannel> picture);
  // Reaching the destructor without shutdown (a test's frontend going away)
  // gives the terminal back without the farewell.
  ~TerminalDisplay() override { giveBack(false); }
  TerminalDisplay(const TerminalDisplay&) = delete;
  TerminalDisplay& operator=(const TerminalDisplay&) = delete;

  bool present(const Machine& state, const ScreenDamage& damage) override;
  std::int64_t msUntilRedraw(const Machine& state, std::int64_t nowMs) override;
  // A terminal without colours shows the screen as a monochrome display.
  int displayCombinationCode() const override { return text_.colourLevel() == ColourLevel::none ? 7 : 8; }
  // The farewell stays on the shell's screen unless a signal ended the program.
  void shutdown() override;

  // Gives the terminal back; with showFinalScreen, the last text screen is
  // written to the normal screen afterwards, as the program's farewell stays
  // on a DOS screen. Only the first call acts.
  void giveBack(bool showFinalScreen);

  // For exit and terminate handlers: gives back the terminal of the display
  // that owns the process's terminal, if one still has it.
  static void giveBackProcessTerminal();

 private:
  // What the terminal shows, as far as the display knows.
  enum class Shown { nothing, text, graphics, notice };

  void handleResize();
  // The channel for the graphics screen: text where the terminal draws no
  // pixels (or text is asked for), unless the screen is mainly a picture.
  GraphicsChannel& graphicsChannel(const Machine& state);
  // The screen goes to something else: the last graphics channel takes away
  // what it left.
  void releaseGraphics();

  std::shared_ptr<TerminalSession> session_;
  std::shared_ptr<PictureChannel> picture_;
  TextPresenter text_;
  HalfBlockChannel halfBlocks_;
  TextGraphicsChannel textGraphics_;
  GraphicsChannel* graphicsShown_ = nullptr;  // the channel that drew the graphics screen shown
  Shown shown_ = Shown::nothing;
};

}  // namespace platform::terminal
