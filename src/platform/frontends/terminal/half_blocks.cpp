#include "platform/frontends/terminal/half_blocks.h"

#include <array>

#include "internal/frame.h"

namespace platform::terminal {

namespace {

// The nearest of the 16 text colours to a picture colour.
int nearestTextColour(std::uint32_t rgb) {
  int best = 0;
  long bestDistance = -1;
  for (int c = 0; c < 16; ++c) {
    const std::uint32_t p = textPalette[c];
    const long dr = static_cast<long>((rgb >> 16) & 255) - static_cast<long>((p >> 16) & 255);
    const long dg = static_cast<long>((rgb >> 8) & 255) - static_cast<long>((p >> 8) & 255);
    const long db = static_cast<long>(rgb & 255) - static_cast<long>(p & 255);
    const long distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      best = c;
      bestDistance = distance;
    }
  }
  return best;
}

// The colour a part of the picture shows in a half cell: its most frequent
// colour, unless that is the picture's background and another colour covers
// a fair share of it, so that thin lines and small text stay visible.
int regionColour(const std::array<int, 16>& counts, int total, int background) {
  int dominant = 0;
  for (int c = 1; c < 16; ++c) {
    if (counts[static_cast<std::size_t>(c)] > counts[static_cast<std::size_t>(dominant)]) dominant = c;
  }
  if (dominant != background) return dominant;
  int other = -1;
  for (int c = 0; c < 16; ++c) {
    if (c == background) continue;
    if (other < 0 || counts[static_cast<std::size_t>(c)] > counts[static_cast<std::size_t>(other)]) other = c;
  }
  return other >= 0 && counts[static_cast<std::size_t>(other)] * 5 >= total ? other : dominant;
}

}  // namespace

// Backgrounds have only 8 colours, so the lower part loses its brightness.
TextCells halfBlockCells(const std::vector<std::uint32_t>& rgb) {
  std::vector<std::uint8_t> colours(rgb.size());
  std::array<int, 16> frameCounts{};
  // The picture has at most 16 distinct colours: look each up once.
  std::array<std::uint32_t, 16> seenRgb{};
  std::array<std::uint8_t, 16> seenColour{};
  std::size_t seen = 0;
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    std::size_t k = 0;
    while (k < seen && seenRgb[k] != rgb[i]) ++k;
    if (k == seen) {
      if (seen == seenRgb.size()) k = seen - 1;  // more colours than expected: reuse the last slot
      seenRgb[k] = rgb[i];
      seenColour[k] = static_cast<std::uint8_t>(nearestTextColour(rgb[i]));
      if (seen < seenRgb.size()) ++seen;
    }
    colours[i] = seenColour[k];
    ++frameCounts[colours[i]];
  }
  int background = 0;
  for (int c = 1; c < 16; ++c) {
    if (frameCounts[static_cast<std::size_t>(c)] > frameCounts[static_cast<std::size_t>(background)]) background = c;
  }
  constexpr int halfRows = screenRows * 2;
  auto partColour = [&](int column, int halfRow) {
    const int x0 = column * VideoMemory::width / screenColumns;
    const int x1 = (column + 1) * VideoMemory::width / screenColumns;
    const int y0 = halfRow * VideoMemory::height / halfRows;
    const int y1 = (halfRow + 1) * VideoMemory::height / halfRows;
    std::array<int, 16> counts{};
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) ++counts[colours[static_cast<std::size_t>(y * VideoMemory::width + x)]];
    }
    return regionColour(counts, (x1 - x0) * (y1 - y0), background);
  };
  TextCells cells{};
  for (int row = 0; row < screenRows; ++row) {
    for (int column = 0; column < screenColumns; ++column) {
      const int upper = partColour(column, row * 2);
      const int lower = partColour(column, row * 2 + 1) & 7;
      cells[static_cast<std::size_t>(row * screenColumns + column)] =
          Cell{0xDF, static_cast<std::uint8_t>((lower << 4) | upper)};
    }
  }
  return cells;
}

}  // namespace platform::terminal
