#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/cell_grid.h"
#include "tests/window/x_client.h"

// Cells of a 640x480 picture counted from 1, as the game counts them.
struct CellPlace {
    int row;
    int column;
};

// The cells whose pixels differ from the render of the expected page.
std::vector<CellPlace> differing_cells(const Image& picture, const platform::CellGrid& expected);

// The text a picture shows: each cell read back as the printable character
// whose glyph its pixels draw, '?' when none does.
std::array<std::string, platform::kRows> read_text(const Image& picture);

// The printable character drawn in one cell of a picture, ' ' for an empty
// cell, '?' when no glyph matches, '\0' when the picture does not hold the cell.
char read_cell(const Image& picture, CellPlace place);

// The expected page with `text` written over it from the given cell, in the
// colours already there.
platform::CellGrid with_text(platform::CellGrid page, CellPlace from, const std::string& text);

// What a window of the given size shows when the picture is drawn into `area`
// with nearest-texel sampling and black around it; empty for an empty picture.
Image scaled(const Image& picture, Geometry area, int width, int height);

// The width x height picture that `scaled` drew into `area` of a window, read
// back from the middle of each of its pixels' blocks; empty when the window's
// picture does not hold the area.
Image unscaled(const Image& window, Geometry area, int width, int height);
