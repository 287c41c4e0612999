// The declension menu "Deklinieren üben".
#pragma once

namespace declension {

void declensionMenu();

}  // namespace declension
