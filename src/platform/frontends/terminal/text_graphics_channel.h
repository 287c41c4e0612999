// Graphics screens drawn as text from what the graphics operations recorded
// (texts at their cells, box characters, blocks), through ncurses, over the
// whole terminal when it is larger than 80x25: the terminal's channel
// wherever it cannot show pixels.
#pragma once

#include <memory>
#include <vector>

#include "platform/frontends/terminal/graphics_channel.h"
#include "platform/frontends/terminal/terminal_session.h"
#include "platform/frontends/terminal/text_presenter.h"

namespace platform::terminal {

class TextGraphicsChannel final : public GraphicsChannel {
 public:
  TextGraphicsChannel(std::shared_ptr<TerminalSession> session, TextPresenter& text)
      : session_(std::move(session)), text_(text) {}

  bool present(const Machine& state, const ScreenDamage& damage, bool fresh) override;
  // Cells drawn beyond the 80x25 of the text screen are cleared.
  void release() override;

 private:
  std::shared_ptr<TerminalSession> session_;
  TextPresenter& text_;
  // The cells as sent, so that a changed screen sends only what changed.
  int sentColumns_ = 0;
  int sentRows_ = 0;
  std::vector<Cell> sent_;
};

}  // namespace platform::terminal
