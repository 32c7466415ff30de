/*
 * Checks game::move against a complete table of exits, and checks that the compass drawn on the
 * turn screen agrees with it. kGrid is indexed by location, with row 0 unused, and its columns
 * follow kDirections, so kGrid[from][d] is the expected destination or 0.
 */
#include <gtest/gtest.h>

#include "game/moves.h"
#include "game/turn_screen.h"
#include "game_fixture.h"

namespace {

// Where each direction leads from each location; 0 where there is no way.
// clang-format off
constexpr int kGrid[26][4] = {
    //  N   E   S   W
    {0, 0, 0, 0},     {0, 2, 0, 0},     {3, 0, 0, 1},     {4, 0, 2, 0},    {0, 5, 3, 0},
    {0, 6, 0, 4},     {7, 9, 11, 5},    {0, 8, 6, 0},     {0, 12, 9, 7},   {8, 0, 10, 6},
    {9, 0, 0, 11},    {6, 10, 0, 0},    {0, 13, 0, 8},    {0, 15, 14, 12}, {13, 0, 0, 0},
    {0, 0, 16, 13},   {15, 17, 0, 0},   {0, 0, 18, 16},   {17, 0, 19, 0},  {18, 0, 20, 0},
    {19, 21, 23, 25}, {0, 0, 22, 20},   {21, 0, 0, 23},   {20, 22, 0, 24}, {25, 23, 0, 0},
    {0, 20, 24, 0},
};
// clang-format on

constexpr game::Direction kDirections[] = {game::Direction::kNorth, game::Direction::kEast, game::Direction::kSouth,
                                           game::Direction::kWest};

}  // namespace

TEST(Moves, EveryDirectionFromEveryLocationTakesOneStepAtMost) {
    int moves = 0;
    // Locations run 1 to 25; a fresh state per move keeps each result independent of the one
    // before.
    for (int from = 1; from <= 25; ++from) {
        for (int d = 0; d < 4; ++d) {
            game::GameState state;
            state.location = from;
            const bool moved = game::move(state, kDirections[d]);
            const int expected = kGrid[from][d];
            // A failed move must report false and leave the location as it was.
            EXPECT_EQ(moved, expected != 0) << "from " << from << " direction " << d;
            EXPECT_EQ(state.location, expected != 0 ? expected : from) << "from " << from << " direction " << d;
            moves += moved;
        }
    }
    // 56 is the count of non-zero entries in rows 1 to 25 of kGrid.
    EXPECT_EQ(moves, 56);
}

// The compass reads its letters from the exit texts, the moves from the move
// table: the two must agree at every location.
TEST(Moves, CompassShowsExactlyTheDirectionsWithAMove) {
    for (int location = 1; location <= 25; ++location) {
        GameFixture f;
        f.game.state.location = location;
        game::draw_turn_screen(f.game);
        const auto letter_at = [&](int row, std::size_t column) {
            const std::string text = f.row(row);
            // Columns count from 1; a column past the row's text reads as a blank.
            return column <= text.size() ? text[column - 1] : ' ';
        };
        // Same order as kDirections: N above the cross at column 39, E to its right at 41, S below
        // at 39, W to its left at 37.
        const char shown[] = {letter_at(13, 39), letter_at(14, 41), letter_at(15, 39), letter_at(14, 37)};
        for (int d = 0; d < 4; ++d) {
            // A copy, so probing a direction leaves the drawn state untouched.
            game::GameState state = f.game.state;
            const bool moves = game::move(state, kDirections[d]);
            EXPECT_EQ(shown[d], moves ? "NESW"[d] : ' ') << "location " << location << " direction "
                                                         << "NESW"[d];
        }
    }
}
