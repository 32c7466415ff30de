/*
 * Compares window captures with the game's own renderer and reads text back from them. Expected
 * pages are rendered with render_cells and compared pixel by pixel, cell by cell. Each cell of a
 * capture is turned back into a character by matching its pixels against the font's glyph rows.
 * Cells are counted from 1 in the public functions and from 0 in the helpers. scaled and unscaled
 * model a picture drawn into part of a larger window with nearest sampling, and read it back from
 * the middle of each block.
 */
#include "tests/window/screen_check.h"

#include "frontends/render/font.h"
#include "frontends/render/render_cells.h"

namespace {

using render::kCellHeight;
using render::kCellWidth;

// The first pixel that differs decides; row and column here count from 0.
bool cell_matches(const Image& picture, const render::Frame& frame, int row, int column) {
    for (int y = row * kCellHeight; y < (row + 1) * kCellHeight; ++y)
        for (int x = column * kCellWidth; x < (column + 1) * kCellWidth; ++x)
            if (picture.at(x, y) != frame.at(x, y)) return false;
    return true;
}

// The glyph drawn in a cell with `ink` as the foreground colour.
std::array<std::uint8_t, render::kGlyphBytes> bits_in(const Image& picture, int row, int column, render::Pixel ink) {
    // Each glyph row is one byte with the leftmost pixel in the top bit: x = 0 sets 0x80, x = 7
    // sets 0x01.
    std::array<std::uint8_t, render::kGlyphBytes> bits{};
    for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x)
            if (picture.at(column * kCellWidth + x, row * kCellHeight + y) == ink)
                bits[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
    return bits;
}

char printable_with(const std::array<std::uint8_t, render::kGlyphBytes>& bits) {
    // Tries each printable ASCII code from space to '~' and returns the first whose glyph rows all
    // equal the bits; '\0' means none does.
    for (int ch = 32; ch < 127; ++ch) {
        bool same = true;
        for (int y = 0; y < kCellHeight && same; ++y)
            same = render::glyph_row(static_cast<std::uint8_t>(ch), y) == bits[static_cast<std::size_t>(y)];
        if (same) return static_cast<char>(ch);
    }
    return '\0';
}

char cell_text(const Image& picture, int row, int column) {
    // The cell's two colours are its top-left pixel and the last pixel that differs from it, and a
    // cell of one colour is a space. Either colour could be the ink, so the other one is tried
    // first, then the top-left one.
    const render::Pixel first = picture.at(column * kCellWidth, row * kCellHeight);
    render::Pixel other = first;
    for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x)
            if (const auto p = picture.at(column * kCellWidth + x, row * kCellHeight + y); p != first) other = p;
    if (other == first) return ' ';
    for (const render::Pixel ink : {other, first})
        if (const char ch = printable_with(bits_in(picture, row, column, ink)); ch != '\0') return ch;
    return '?';
}

bool is_frame_sized(const Image& picture) {
    return picture.width == render::kWidth && picture.height == render::kHeight;
}

// Whether the picture has pixels all over the area: a window that could not
// be read gives an empty one, and one in another mode another size.
bool covers(const Image& picture, Geometry area) {
    // The last test also turns away a picture whose pixel count does not match its stated width
    // and height.
    return area.x >= 0 && area.y >= 0 && area.x + area.width <= picture.width &&
           area.y + area.height <= picture.height &&
           picture.pixels.size() == static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
}

}  // namespace

std::vector<CellPlace> differing_cells(const Image& picture, const platform::CellGrid& expected) {
    std::vector<CellPlace> out;
    // A picture of the wrong size counts as one differing cell {0, 0}, outside the grid counted
    // from 1, so the result is never empty for it.
    if (!is_frame_sized(picture)) return {{0, 0}};
    const render::Frame frame = render::render_cells(expected);
    for (int row = 0; row < platform::kRows; ++row)
        for (int column = 0; column < platform::kColumns; ++column)
            if (!cell_matches(picture, frame, row, column)) out.push_back({row + 1, column + 1});
    return out;
}

std::array<std::string, platform::kRows> read_text(const Image& picture) {
    std::array<std::string, platform::kRows> rows;
    if (!is_frame_sized(picture)) return rows;
    for (int row = 0; row < platform::kRows; ++row) {
        for (int column = 0; column < platform::kColumns; ++column) rows[row] += cell_text(picture, row, column);
        // An all-blank row becomes empty, since find_last_not_of gives npos and npos + 1 wraps to
        // 0.
        rows[row].erase(rows[row].find_last_not_of(' ') + 1);
    }
    return rows;
}

char read_cell(const Image& picture, CellPlace place) {
    // The cell is checked against the picture's own bounds, not the frame size, so a larger
    // picture can still be read at this place.
    const Geometry cell{(place.column - 1) * kCellWidth, (place.row - 1) * kCellHeight, kCellWidth, kCellHeight};
    return covers(picture, cell) ? cell_text(picture, place.row - 1, place.column - 1) : '\0';
}

platform::CellGrid with_text(platform::CellGrid page, CellPlace from, const std::string& text) {
    // Each character lands one column further along the same row; only its code changes, so the
    // cell's colours stay.
    for (std::size_t i = 0; i < text.size(); ++i)
        page.at(from.row - 1, from.column - 1 + static_cast<int>(i)).ch = static_cast<std::uint8_t>(text[i]);
    return page;
}

Image scaled(const Image& picture, Geometry area, int width, int height) {
    // Testing the first pixel alone is enough to tell an empty picture from one that has pixels.
    if (!covers(picture, {0, 0, 1, 1})) return {};
    // Pixels outside area keep their value-initialised pixel, the black around the picture.
    Image out{width, height, std::vector<render::Pixel>(static_cast<std::size_t>(width * height))};
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            // Each output pixel samples the source at its own centre: a 640-wide picture in a
            // 1280-wide area maps x - area.x = 3 to 3.5 * 640 / 1280 = 1.75, so column 1.
            const int source_x = static_cast<int>((x - area.x + 0.5) * picture.width / area.width);
            const int source_y = static_cast<int>((y - area.y + 0.5) * picture.height / area.height);
            out.pixels[static_cast<std::size_t>(y * width + x)] = picture.at(source_x, source_y);
        }
    }
    return out;
}

Image unscaled(const Image& window, Geometry area, int width, int height) {
    if (!covers(window, area)) return {};
    Image out{width, height, std::vector<render::Pixel>(static_cast<std::size_t>(width * height))};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The reverse of scaled: width 640 read from an area 1280 wide takes x = 1 from area.x
            // + int(1.5 * 2) = area.x + 3, the middle of its block.
            const int window_x = area.x + static_cast<int>((x + 0.5) * area.width / width);
            const int window_y = area.y + static_cast<int>((y + 0.5) * area.height / height);
            out.pixels[static_cast<std::size_t>(y * width + x)] = window.at(window_x, window_y);
        }
    }
    return out;
}
