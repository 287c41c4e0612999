// The Extras menu: the credits screens, the two Roman-numeral converters and
// the searches of the proverb and curse-word lexicons.
#pragma once

namespace extras {

// Main-menu item 7; returns when E is chosen.
void extrasMenu();

}  // namespace extras
