/*
 * Moves the page's queued keys into the machine's key list and gives the browser its turn, by a
 * wait or by a short yield while polling. Both note the time in lastYieldMs_, so a poll soon after
 * a wait does not yield again.
 */
#include "platform/frontends/web/page_keys.h"

#include "platform/frontends/web/page_bridge.h"

namespace platform::web {

namespace {
constexpr std::int64_t pollYieldMs = 50;
}  // namespace

void PageKeys::takeKeys(Machine& state) {
  for (int packed = page::nextKey(); packed >= 0; packed = page::nextKey()) {
    // The low byte is the character: 7181 unpacks to character 13 and scan code 28.
    state.keys.push_back(KeyStroke{static_cast<std::uint8_t>(packed & 0xFF), static_cast<std::uint8_t>(packed >> 8)});
  }
}

void PageKeys::poll(Machine& state) {
  if (clock_.monotonicMs() - lastYieldMs_ >= pollYieldMs) {
    page::sleep(0);
    lastYieldMs_ = clock_.monotonicMs();
  }
  takeKeys(state);
}

void PageKeys::keyWaitBegins(const Machine& state, int timeoutMs) {
  files_->offerPrintout();
  if (state.keys.empty()) page::waiting(timeoutMs);
}

void PageKeys::await(Machine& /*state*/, int timeoutMs, WaitPurpose /*purpose*/) {
  if (timeoutMs == 0) return;
  page::sleep(timeoutMs);
  lastYieldMs_ = clock_.monotonicMs();
}

void PageKeys::shutdown() {
  PageFiles::storeFiles();
  files_->offerPrintout();
}

}  // namespace platform::web
