#pragma once

#include <vector>

#include "frontends/render/palette.h"
#include "platform/cell_grid.h"

namespace render {

inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;
inline constexpr int kWidth = platform::kColumns * kCellWidth;
inline constexpr int kHeight = platform::kRows * kCellHeight;

// A 640x480 picture of a page, top row first.
struct Frame {
    std::vector<Pixel> pixels = std::vector<Pixel>(kWidth * kHeight);

    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y * kWidth + x)]; }
};

// Paints one cell (row and column counted from 0): its glyph in the
// foreground colour on the background colour.
void render_cell(const platform::Cell& cell, int row, int column, Frame& frame);
Frame render_cells(const platform::CellGrid& cells);

}  // namespace render
