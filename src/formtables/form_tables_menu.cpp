#include "formtables/form_tables_menu.h"

namespace formtables {

// Not built yet: returns at once to the menu that called it.
void formTablesMenu() {}

}  // namespace formtables
