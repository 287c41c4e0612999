// Graphics screens as half blocks through ncurses, as text cells: the
// terminal's channel where libchafa is not there.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/frontends/terminal/graphics_channel.h"
#include "platform/frontends/terminal/terminal_session.h"
#include "platform/frontends/terminal/text_presenter.h"

namespace platform::terminal {

class HalfBlockChannel final : public GraphicsChannel {
 public:
  HalfBlockChannel(std::shared_ptr<TerminalSession> session, TextPresenter& text)
      : session_(std::move(session)), text_(text) {}

  bool present(const Machine& state, const ScreenDamage& damage, bool fresh) override;

 private:
  std::shared_ptr<TerminalSession> session_;
  TextPresenter& text_;
  std::vector<std::uint32_t> frame_;
  // The half blocks as sent, so that a changed picture sends only the cells
  // whose blocks changed.
  TextCells sent_{};
};

}  // namespace platform::terminal
