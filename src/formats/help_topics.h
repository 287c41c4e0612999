// A fact of the help file's format, shared by the program's tests, the data
// builder and tools/check-help-text: the topic keys that the screens pass to
// the help viewer, in the order in which latein.hlp holds their sections.
// The help check reads the keys from this file: one quoted key per entry.
#pragma once

#include <array>
#include <string_view>

namespace formats {

inline constexpr std::array<std::string_view, 29> helpTopics = {
    "haupt.hlp",    "konfig.hlp",   "colors.hlp",   "anleitung.hlp", "deklwahl.hlp", "deklnom.hlp",
    "deklnom2.hlp", "dekladj.hlp",  "dekladj2.hlp", "pronom.hlp",    "pronom2.hlp",  "pronom3.hlp",
    "pronom4.hlp",  "konju1.hlp",   "konju2.hlp",   "konju7.hlp",    "konju3.hlp",   "konju4.hlp",
    "konju5.hlp",   "konju6.hlp",   "formlern.hlp", "lerndekl.hlp",  "lernverb.hlp", "vokabel.hlp",
    "vokabel2.hlp", "statwahl.hlp", "extras.hlp",   "sysinfo.hlp",   "sysinfo2.hlp",
};

}  // namespace formats
