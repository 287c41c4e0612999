#include "stats/statistics_menu.h"

namespace stats {

// Not built yet: returns at once to the menu that called it.
void statisticsMenu() {}

}  // namespace stats
