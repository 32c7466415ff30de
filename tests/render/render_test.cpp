/*
 * Checks the rendering layer: the palette colours, font rows stored one byte per row with the
 * leftmost pixel in the high bit, render_cells painting a glyph in its own cell's foreground and
 * background only, and Canvas reporting as rectangles just the cells changed since its previous
 * draw.
 */
#include <gtest/gtest.h>

#include "frontends/render/canvas.h"
#include "frontends/render/font.h"

using namespace render;

TEST(Palette, HasTheVgaTextColours) {
    EXPECT_EQ(kPalette[0], (Pixel{0x00, 0x00, 0x00, 255}));
    EXPECT_EQ(kPalette[2], (Pixel{0x00, 0xAA, 0x00, 255}));
    // Index 6 must be AA,55,00 and not AA,AA,00.
    EXPECT_EQ(kPalette[6], (Pixel{0xAA, 0x55, 0x00, 255})) << "brown, not dark yellow";
    EXPECT_EQ(kPalette[15], (Pixel{0xFF, 0xFF, 0xFF, 255}));
}

TEST(Font, GlyphsSitAtTheirCodes) {
    for (int row = 0; row < kGlyphBytes; ++row) {
        EXPECT_EQ(glyph_row(' ', row), 0) << "space is blank, row " << row;
        EXPECT_EQ(glyph_row(219, row), 0xFF) << "full block, row " << row;
        // 0xF0 sets the four high bits, and the high bit is the leftmost pixel.
        EXPECT_EQ(glyph_row(221, row), 0xF0) << "left half block, leftmost pixel first, row " << row;
    }
    // The lower half block pins the alignment to the byte.
    EXPECT_EQ(glyph_row(220, 0), 0x00);
    // A blank first row and a full last row show that glyph rows run from the top of the cell
    // down.
    EXPECT_EQ(glyph_row(220, kGlyphBytes - 1), 0xFF);
    int ink = 0;
    for (int row = 0; row < kGlyphBytes; ++row) ink += glyph_row('A', row) != 0;
    // More than six inked rows shows that 'A' is a real glyph and not a blank or one-line
    // placeholder.
    EXPECT_GT(ink, 6);
}

TEST(RenderCells, PaintsTheGlyphInItsCellOnly) {
    platform::CellGrid cells;
    // The surrounding cells have background colour 0, so every pixel just outside the target cell
    // must be kPalette[0].
    cells.fill(platform::Cell{' ', 15, 0});
    const int row = 2, column = 3;
    cells.at(row, column) = platform::Cell{'A', 2, 1};
    const Frame frame = render_cells(cells);

    // The scan runs one pixel past each edge of the cell, so paint that spills into a neighbour is
    // caught.
    for (int y = row * kCellHeight - 1; y <= (row + 1) * kCellHeight; ++y) {
        for (int x = column * kCellWidth - 1; x <= (column + 1) * kCellWidth; ++x) {
            const bool inside = y >= row * kCellHeight && y < (row + 1) * kCellHeight && x >= column * kCellWidth &&
                                x < (column + 1) * kCellWidth;
            // Pixel x of a glyph row is bit 0x80 >> x. For example, x % kCellWidth == 2 tests bit
            // 0x20.
            const bool ink = inside && (glyph_row('A', y % kCellHeight) & (0x80 >> (x % kCellWidth)));
            const Pixel expected = !inside ? kPalette[0] : ink ? kPalette[2] : kPalette[1];
            ASSERT_EQ(frame.at(x, y), expected) << "x " << x << " y " << y;
        }
    }
}

TEST(Canvas, RepaintsOnlyTheCellsThatChanged) {
    Canvas canvas;
    platform::CellGrid cells;
    // A default CellGrid matches what a new canvas holds, so drawing it reports no change.
    EXPECT_TRUE(canvas.draw(cells).empty()) << "a new canvas shows a blank page";

    cells.at(1, 31) = platform::Cell{'5', 15, 0};
    cells.at(1, 41) = platform::Cell{'9', 15, 0};
    cells.at(5, 10) = platform::Cell{'x', 2, 0};
    cells.at(6, 3) = platform::Cell{'y', 2, 0};
    // Row 1's changes at columns 31 and 41 make one rectangle 11 cells wide. Rows 5 and 6, at
    // columns 10 and 3, make one rectangle spanning columns 3 to 10, 8 wide and 2 tall. Row 29
    // stands alone.
    cells.at(29, 79) = platform::Cell{'z', 2, 0};
    // Rows next to each other make one part as wide as both; a row between
    // unchanged rows makes its own.
    const Changes expected = {{31 * kCellWidth, 1 * kCellHeight, 11 * kCellWidth, kCellHeight},
                              {3 * kCellWidth, 5 * kCellHeight, 8 * kCellWidth, 2 * kCellHeight},
                              {79 * kCellWidth, 29 * kCellHeight, kCellWidth, kCellHeight}};
    EXPECT_EQ(canvas.draw(cells), expected);
    // Once drawn, the same cells report nothing.
    EXPECT_TRUE(canvas.draw(cells).empty());
    EXPECT_EQ(canvas.frame().pixels, render_cells(cells).pixels);

    cells.at(1, 31) = platform::Cell{'4', 15, 0};
    // Only the one changed cell is reported.
    EXPECT_EQ(canvas.draw(cells), (Changes{{31 * kCellWidth, kCellHeight, kCellWidth, kCellHeight}}));
    EXPECT_EQ(canvas.frame().pixels, render_cells(cells).pixels);
}
