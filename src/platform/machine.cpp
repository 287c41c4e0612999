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

void Machine::reset() {
  // A fresh machine is copied from the heap: it is too large for the stack.
  if (used_) *this = *std::make_unique<Machine>();
  used_ = true;
  for (auto& cell : cells) cell = Cell{' ', 0x07};
}

void installFrontend(std::unique_ptr<Console> frontend) { theFrontend = std::move(frontend); }

Console& frontend() {
  if (!theFrontend) throw std::logic_error("no frontend installed");
  return *theFrontend;
}

bool hasFrontend() { return theFrontend != nullptr; }

}  // namespace platform
