// Whole-screen comparison: a snapshot against a literal grid of its text and
// one of its attributes, so that a stray character or colour anywhere fails
// and the test reads like the screen.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/frontends/headless/snapshot_recorder.h"

namespace testing_support {

// One letter of the attribute grid per attribute byte.
using AttributeLegend = std::map<char, std::uint8_t>;

// The attribute grid of a snapshot in the legend's letters ('?' for an
// attribute the legend lacks), for writing a new expectation.
std::string attributeGrid(const platform::headless::Snapshot& shot, const AttributeLegend& legend);
// The text grid of a snapshot: 25 rows of UTF-8, trailing blanks removed.
std::string textGrid(const platform::headless::Snapshot& shot);

// Compares the 25 rows of text (UTF-8; a row's trailing blanks may be left
// out, a leading line end is ignored) and of attributes (a row shorter than
// 80 repeats its last letter to the end, an empty one the last letter of
// the row above) with the snapshot; every row that
// differs is reported with what the screen shows.
void expectScreen(const platform::headless::Snapshot& shot, std::string_view expectedText,
                  std::string_view expectedAttributes, const AttributeLegend& legend);

}  // namespace testing_support
