#include <gtest/gtest.h>

#include <algorithm>

#include "platform/page.h"

// The game's pages count from 1 and the finished grid from 0: a cell written
// at any edge of the page must land on the same place of the grid, and nowhere else.
TEST(Page, SnapshotHasEachCellAtTheSamePlaceCountedFromZero) {
    const platform::Cell mark{'#', 4, 1};
    const std::pair<int, int> places[] = {{1, 1}, {1, 80}, {30, 1}, {30, 80}, {2, 1}, {29, 80}, {15, 40}};
    for (const auto& [row, column] : places) {
        platform::Page page;
        page.set(row, column, mark);
        const platform::CellGrid grid = page.snapshot();
        EXPECT_EQ(grid.at(row - 1, column - 1), mark) << row << ", " << column;
        EXPECT_EQ(std::count(grid.begin(), grid.end(), mark), 1) << row << ", " << column;
    }
}
