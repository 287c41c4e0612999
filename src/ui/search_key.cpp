/*
 * Holds the shared search key and registers clearing it as its reset.
 */
#include "ui/search_key.h"

#include "ui/program_state.h"

namespace ui {

std::string searchKey;
const ProgramStateReset resetSearchKey{[] { searchKey.clear(); }};

}  // namespace ui
