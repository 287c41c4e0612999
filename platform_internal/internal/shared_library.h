// Libraries that only some runs need (the spooler, the window, the terminal's
// pictures), opened the first time a feature uses them, so that a run that
// never prints or opens a window loads none of them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SharedLibrary {
 public:
  // Opens the first of the names that the dynamic loader finds.
  explicit SharedLibrary(std::initializer_list<const char*> names);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool isOpen() const { return handle_ != nullptr; }
  // The name that was opened, or the first name tried.
  const std::string& name() const { return name_; }
  // Why the library or a symbol could not be had (the loader's message).
  const std::string& error() const { return error_; }

  // Looks up a function; false (and error()) when the library lacks it.
  template <typename Function>
  bool bind(Function*& function, const char* symbolName) {
    function = reinterpret_cast<Function*>(address(symbolName));
    return function != nullptr;
  }

 private:
  void* address(const char* symbolName);

  void* handle_ = nullptr;
  std::string name_;
  std::string error_;
};

// A feature that cannot be used because its library is missing: the message
// (German, one line) is kept once and written to standard error when the
// program has given the screen back.
void reportMissingFeature(std::string_view message);
const std::vector<std::string>& missingFeatureReports();
void clearMissingFeatureReports();

}  // namespace platform
