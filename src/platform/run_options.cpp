/*
 * Hands every caller the same mutable options object, built on first use.
 */
#include "platform/run_options.h"

namespace platform {

RunOptions& runOptions() {
  static RunOptions options;
  return options;
}

}  // namespace platform
