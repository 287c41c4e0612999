// searchKey: the key of the noun, adjective, pronoun or verb record to
// practise. The menus of the declension and conjugation trainers set it, the
// record loaders read it.
#pragma once

#include <string>

namespace ui {

extern std::string searchKey;  // code page 437, at most 255 characters

}  // namespace ui
