#include "internal/shared_library.h"

#include <dlfcn.h>

#include <algorithm>

#include "internal/machine.h"

namespace platform {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) {
  for (const char* candidate : names) {
    if (name_.empty()) name_ = candidate;
    ::dlerror();
    handle_ = ::dlopen(candidate, RTLD_NOW | RTLD_LOCAL);
    if (handle_) {
      name_ = candidate;
      error_.clear();
      return;
    }
    if (error_.empty()) {
      const char* message = ::dlerror();
      error_ = message ? message : candidate;
    }
  }
}

// The library stays loaded until the process ends: what it started (threads,
// handlers of the spooler or the display) may outlive the last call.
SharedLibrary::~SharedLibrary() = default;

void* SharedLibrary::address(const char* symbolName) {
  if (!handle_) return nullptr;
  ::dlerror();
  void* found = ::dlsym(handle_, symbolName);
  if (!found) {
    const char* message = ::dlerror();
    error_ = message ? message : symbolName;
  }
  return found;
}

void reportMissingFeature(std::string_view message) {
  std::vector<std::string>& reports = machine().missingFeatureReports;
  if (std::find(reports.begin(), reports.end(), message) == reports.end()) reports.emplace_back(message);
}

const std::vector<std::string>& missingFeatureReports() { return machine().missingFeatureReports; }
void clearMissingFeatureReports() { machine().missingFeatureReports.clear(); }

}  // namespace platform
