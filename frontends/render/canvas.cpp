#include "frontends/render/canvas.h"

#include <algorithm>

namespace render {

Canvas::Canvas() : frame_(render_cells(drawn_)) {}

RowSpan Canvas::draw(const platform::CellGrid& cells) {
    int first_row = platform::kRows;
    int last_row = -1;
    for (int row = 0; row < platform::kRows; ++row) {
        for (int column = 0; column < platform::kColumns; ++column) {
            const platform::Cell& cell = cells.at(row, column);
            platform::Cell& drawn = drawn_.at(row, column);
            if (cell == drawn) continue;
            drawn = cell;
            render_cell(cell, row, column, frame_);
            first_row = std::min(first_row, row);
            last_row = row;
        }
    }
    if (last_row < 0) return {};
    return RowSpan{first_row * kCellHeight, (last_row + 1) * kCellHeight};
}

}  // namespace render
