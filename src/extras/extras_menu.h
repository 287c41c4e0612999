// The Extras menu.
#pragma once

namespace extras {

void extrasMenu();

}  // namespace extras
