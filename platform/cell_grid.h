#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace platform {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 30;
inline constexpr int kCellCount = kColumns * kRows;

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t fg = 15;
    std::uint8_t bg = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Where a cell sits in a page's storage, row by row. Row and column count
// from 0; the only place that knows the layout.
constexpr std::size_t cell_index(int row, int column) {
    assert(row >= 0 && row < kRows && column >= 0 && column < kColumns);
    return static_cast<std::size_t>(row * kColumns + column);
}

// A finished page, as handed to a front end to be shown: a plain value that
// is copied between threads many times a second, so it stays flat and never
// allocates. Rows and columns count from 0 here, as they do for the pixels a
// front end paints; the game's Page counts from 1 and converts on its side.
class CellGrid {
public:
    Cell& at(int row, int column) { return cells_[cell_index(row, column)]; }
    const Cell& at(int row, int column) const { return cells_[cell_index(row, column)]; }
    void fill(Cell cell) { cells_.fill(cell); }
    friend bool operator==(const CellGrid&, const CellGrid&) = default;

    // Every cell, row by row, in the order of cell_index.
    Cell* begin() { return cells_.data(); }
    Cell* end() { return cells_.data() + cells_.size(); }
    const Cell* begin() const { return cells_.data(); }
    const Cell* end() const { return cells_.data() + cells_.size(); }

private:
    std::array<Cell, kCellCount> cells_;
};

static_assert(std::is_trivially_copyable_v<CellGrid>);

}  // namespace platform
