#include "internal/machine.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "internal/frontend.h"

namespace platform {

namespace {
// Static storage: zero before the constructor runs.
Machine theMachine{VideoMemory::ZeroedStorage{}};
std::unique_ptr<Console> theFrontend;
}  // namespace

Machine& machine() { return theMachine; }

void installFrontend(std::unique_ptr<Console> frontend) {
  theFrontend = std::move(frontend);
  // The machine of the first frontend is the one built at start. A later one
  // starts afresh from a copy made on the heap: the machine is too large for
  // the stack, and a program that never draws graphics leaves the video
  // memory's pages untouched.
  static bool used = false;
  if (used) theMachine = *std::make_unique<Machine>();
  used = true;
  for (auto& cell : theMachine.cells) cell = Cell{' ', 0x07};
}

Console& frontend() {
  if (!theFrontend) throw std::logic_error("no frontend installed");
  return *theFrontend;
}

bool hasFrontend() { return theFrontend != nullptr; }

}  // namespace platform
