/*
 * Keeps a rendered frame in step with incoming grids, repainting only cells that differ from the
 * last drawn copy and reporting the changed regions as rectangles.
 */
#include "frontends/render/canvas.h"

#include <algorithm>

namespace render {

// Starting from a full render of the default grid keeps drawn_ and frame_ in agreement before the
// first draw.
Canvas::Canvas() : frame_(render_cells(drawn_)) {}

Changes Canvas::draw(const platform::CellGrid& cells) {
    Changes changes;
    bool row_above_changed = false;
    for (int row = 0; row < platform::kRows; ++row) {
        int first_column = platform::kColumns;
        int last_column = -1;
        for (int column = 0; column < platform::kColumns; ++column) {
            const platform::Cell& cell = cells.at(row, column);
            platform::Cell& drawn = drawn_.at(row, column);
            if (cell == drawn) continue;
            drawn = cell;
            render_cell(cell, row, column, frame_);
            first_column = std::min(first_column, column);
            last_column = column;
        }
        const bool changed = last_column >= 0;
        if (changed) {
            const Rect rect{first_column * kCellWidth, row * kCellHeight, (last_column + 1 - first_column) * kCellWidth,
                            kCellHeight};
            // Consecutive changed rows grow one rectangle; e.g. columns 3 to 5 on row 2 and 1 to 4
            // on row 3 give x 8, y 32, width 40, height 32.
            if (row_above_changed)
                changes.back() = bounding(changes.back(), rect);
            else
                changes.push_back(rect);
        }
        row_above_changed = changed;
    }
    return changes;
}

}  // namespace render
