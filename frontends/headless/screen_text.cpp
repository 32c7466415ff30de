/*
 * Turns page 0 of a text platform into text rows and screenshots, one character per cell.
 */
#include "frontends/headless/screen_text.h"

namespace headless {

std::array<std::string, platform::kRows> rows_of(const platform::CellGrid& cells) {
    std::array<std::string, platform::kRows> rows;
    for (int r = 0; r < platform::kRows; ++r) {
        std::string row;
        // Each cell's code is narrowed to one char.
        for (int c = 0; c < platform::kColumns; ++c) row += static_cast<char>(cells.at(r, c).ch);
        // On an all-blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the row
        // becomes empty.
        row.erase(row.find_last_not_of(' ') + 1);
        rows[r] = std::move(row);
    }
    return rows;
}

std::string row_text(const platform::TextPlatform& platform, int row) {
    // Rows are counted from 1 here, so row 1 is index 0.
    return rows_of(platform.page(0).snapshot())[static_cast<std::size_t>(row - 1)];
}

Screenshot capture(const platform::TextPlatform& platform, std::int64_t at_us) {
    Screenshot shot;
    shot.cells = platform.page(0).snapshot();
    shot.rows = rows_of(shot.cells);
    const auto cursor = platform.cursor();
    shot.cursor_row = cursor.row;
    shot.cursor_column = cursor.column;
    shot.at_us = at_us;
    return shot;
}

std::string Screenshot::text() const {
    std::string out;
    for (const auto& row : rows) out += row + '\n';
    return out;
}

}  // namespace headless
