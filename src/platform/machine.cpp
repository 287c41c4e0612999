#include "internal/machine.h"

#include <stdexcept>
#include <utility>

#include "internal/frontend.h"

namespace platform {

namespace {
Machine theMachine;
std::unique_ptr<Frontend> theFrontend;
}  // namespace

Machine& machine() { return theMachine; }

void installFrontend(std::unique_ptr<Frontend> frontend) {
  theFrontend = std::move(frontend);
  theMachine = Machine{};
  for (auto& cell : theMachine.cells) cell = Cell{' ', 0x07};
}

Frontend& frontend() {
  if (!theFrontend) throw std::logic_error("no frontend installed");
  return *theFrontend;
}

bool hasFrontend() { return theFrontend != nullptr; }

}  // namespace platform
