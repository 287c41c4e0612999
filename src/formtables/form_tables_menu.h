// The form tables menu "Formenbildung lernen".
#pragma once

namespace formtables {

void formTablesMenu();

}  // namespace formtables
