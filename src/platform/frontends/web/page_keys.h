// The browser frontend's input: the keys the page queued from its keyboard
// events, and its one wait, which gives the browser its turn until a key
// arrives or the time is over.
#pragma once

#include <cstdint>
#include <memory>

#include "internal/clock.h"
#include "internal/input_source.h"
#include "platform/frontends/web/page_files.h"

namespace platform::web {

class PageKeys final : public InputSource {
 public:
  PageKeys(Clock& clock, std::shared_ptr<PageFiles> files)
      : clock_(clock), files_(std::move(files)), lastYieldMs_(clock.monotonicMs()) {}

  void takeKeys(Machine& state) override;
  // A program that only polls the keyboard still lets the page breathe
  // every 50 ms, so that keys and the picture get through.
  void poll(Machine& state) override;
  // A printout is offered, and the page told that the program waits.
  void keyWaitBegins(const Machine& state, int timeoutMs) override;
  void await(Machine& state, int timeoutMs, WaitPurpose purpose) override;
  // What was stored and printed last reaches the page.
  void shutdown() override;

 private:
  Clock& clock_;
  std::shared_ptr<PageFiles> files_;
  std::int64_t lastYieldMs_;
};

}  // namespace platform::web
