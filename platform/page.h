#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "platform/cell_grid.h"

namespace platform {

// One text page. The game thread writes it while the display thread reads it,
// so every cell is a relaxed atomic: a frame may catch a half-drawn screen,
// but never a torn cell. Rows and columns count from 1, as the game counts them.
class Page {
public:
    Page();

    Cell get(int row, int column) const;
    void set(int row, int column, Cell cell);
    void fill(Cell cell);
    void fill_row(int row, Cell cell);
    void copy_row(int from_row, int to_row);
    void copy_from(const Page& other);
    CellGrid snapshot() const;

private:
    static std::uint16_t pack(Cell cell);
    static Cell unpack(std::uint16_t packed);
    static std::size_t index(int row, int column) { return cell_index(row - 1, column - 1); }

    std::array<std::atomic<std::uint16_t>, kCellCount> cells_;
};

}  // namespace platform
