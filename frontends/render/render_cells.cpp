/*
 * Paints cells into a 640x480 pixel frame using the 8x16 font and the 16-colour palette.
 */
#include "frontends/render/render_cells.h"

#include "frontends/render/font.h"

namespace render {

void render_cell(const platform::Cell& cell, int row, int column, Frame& frame) {
    // Only the low four bits pick the colour, so any fg or bg value stays inside the palette.
    const Pixel fg = kPalette[cell.fg & 0x0F];
    const Pixel bg = kPalette[cell.bg & 0x0F];
    Pixel* line = frame.pixels.data() + static_cast<std::size_t>(row * kCellHeight * kWidth + column * kCellWidth);
    for (int y = 0; y < kCellHeight; ++y, line += kWidth) {
        const std::uint8_t bits = glyph_row(cell.ch, y);
        // Bit 7 is the leftmost pixel, so x 0 tests 0x80 and x 7 tests 0x01.
        for (int x = 0; x < kCellWidth; ++x) line[x] = (bits & (0x80 >> x)) ? fg : bg;
    }
}

Frame render_cells(const platform::CellGrid& cells) {
    Frame frame;
    for (int row = 0; row < platform::kRows; ++row)
        for (int column = 0; column < platform::kColumns; ++column)
            render_cell(cells.at(row, column), row, column, frame);
    return frame;
}

}  // namespace render
