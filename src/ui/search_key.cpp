#include "ui/search_key.h"

namespace ui {

std::string searchKey;

}  // namespace ui
