#pragma once

#include <array>
#include <atomic>
#include <cstdint>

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

// A finished copy of a page, as handed to a front end to be shown.
using Cells = std::array<Cell, kCellCount>;

// One text page. The game thread writes it while the display thread reads it,
// so every cell is a relaxed atomic: a frame may catch a half-drawn screen,
// but never a torn cell.
class Page {
public:
    Page();

    Cell get(int row, int column) const;
    void set(int row, int column, Cell cell);
    void fill(Cell cell);
    void fill_row(int row, Cell cell);
    void copy_row(int from_row, int to_row);
    void copy_from(const Page& other);
    Cells snapshot() const;

private:
    static std::uint16_t pack(Cell cell);
    static Cell unpack(std::uint16_t packed);
    static int index(int row, int column) { return (row - 1) * kColumns + (column - 1); }

    std::array<std::atomic<std::uint16_t>, kCellCount> cells_;
};

}  // namespace platform
