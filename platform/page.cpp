/*
 * Stores each page cell packed into 16 bits, so one atomic store writes a character and its
 * colours together. get, set, the row copies and the page copy all go through pack and unpack with
 * 1-based rows and columns. snapshot unpacks the whole page into a CellGrid for the display.
 */
#include "platform/page.h"

#include <algorithm>

namespace platform {

Page::Page() { fill(Cell{' ', 0, 0}); }

std::uint16_t Page::pack(Cell cell) {
    // The low byte is the character, then four bits of foreground and four of background. Colours
    // above 15 lose their high bits, so 17 is stored as 1.
    return static_cast<std::uint16_t>(cell.ch | ((cell.fg & 0x0F) << 8) | ((cell.bg & 0x0F) << 12));
}

Cell Page::unpack(std::uint16_t packed) {
    return Cell{static_cast<std::uint8_t>(packed & 0xFF), static_cast<std::uint8_t>((packed >> 8) & 0x0F),
                static_cast<std::uint8_t>((packed >> 12) & 0x0F)};
}

Cell Page::get(int row, int column) const { return unpack(cells_[index(row, column)].load(std::memory_order_relaxed)); }

void Page::set(int row, int column, Cell cell) {
    cells_[index(row, column)].store(pack(cell), std::memory_order_relaxed);
}

void Page::fill(Cell cell) {
    for (auto& c : cells_) c.store(pack(cell), std::memory_order_relaxed);
}

void Page::fill_row(int row, Cell cell) {
    for (int column = 1; column <= kColumns; ++column) set(row, column, cell);
}

void Page::copy_row(int from_row, int to_row) {
    for (int column = 1; column <= kColumns; ++column) set(to_row, column, get(from_row, column));
}

void Page::copy_from(const Page& other) {
    // Packed values are copied cell by cell without unpacking; each cell is whole, but a reader
    // may see the page part-copied.
    for (int i = 0; i < kCellCount; ++i)
        cells_[i].store(other.cells_[i].load(std::memory_order_relaxed), std::memory_order_relaxed);
}

CellGrid Page::snapshot() const {
    CellGrid out;
    std::transform(cells_.begin(), cells_.end(), out.begin(),
                   [](const auto& cell) { return unpack(cell.load(std::memory_order_relaxed)); });
    return out;
}

}  // namespace platform
