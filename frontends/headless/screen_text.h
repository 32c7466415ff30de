#pragma once

#include <array>
#include <string>

#include "platform/cell_grid.h"
#include "platform/text_platform.h"

namespace headless {

// A picture of page 0: its 30 rows as text (trailing blanks dropped) and the cursor.
struct Screenshot {
    std::array<std::string, platform::kRows> rows;
    platform::CellGrid cells{};
    int cursor_row = 1;
    int cursor_column = 1;
    std::int64_t at_us = 0;

    std::string text() const;  // the 30 rows, one per line
};

std::array<std::string, platform::kRows> rows_of(const platform::CellGrid& cells);
Screenshot capture(const platform::TextPlatform& platform, std::int64_t at_us);
// One row (1 to 30) of page 0 as text, trailing blanks dropped.
std::string row_text(const platform::TextPlatform& platform, int row);

}  // namespace headless
