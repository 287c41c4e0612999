// The graphics screen drawn as text cells from what the graphics operations
// recorded, for a display that cannot show pixels: every text at the cell
// nearest its place, one character a cell, never wrapped; lines and
// rectangles in box characters; bars in blocks with half blocks at the top;
// pie slices, circles and fills in half blocks. Where the texts of a table
// or chart need more cells than their pixels' place gives them, the columns
// (and rows) move apart just enough, so every word stays readable.
#pragma once

#include <vector>

#include "internal/graphics_record.h"
#include "internal/machine.h"

namespace platform {

// Cells of any size, row by row.
struct CellGrid {
  int columns = 0;
  int rows = 0;
  std::vector<Cell> cells;
  const Cell& at(int row, int column) const {
    return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column)];
  }
};

// The record as seen from pixel (originX, originY) of the video memory, drawn
// into columns x rows cells that stand for the 640x480 screen.
// Pre: columns >= 1, rows >= 1.
CellGrid drawRecordAsText(const GraphicsRecord& record, int originX, int originY, int columns, int rows);

// The graphics screen as the display shows it (from the display start; blank
// while the refresh is off), in columns x rows cells.
CellGrid graphicsAsText(const Machine& state, int columns, int rows);

// The same in the 80x25 cells of the text screen.
TextCells graphicsAsTextCells(const Machine& state);

}  // namespace platform
