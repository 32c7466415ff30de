#include "game/moves.h"

#include <array>
#include <span>

namespace game {
namespace {

struct Move {
    int from;
    int to;
};

// Each direction's moves in the order they are tried. Many moves lead to a
// location from which a later move of the same list starts, so the first
// match must end the search.
// clang-format off
constexpr std::array<Move, 14> kNorth = {{{2, 3}, {3, 4}, {11, 6}, {6, 7}, {10, 9}, {9, 8}, {14, 13},
                                          {16, 15}, {24, 25}, {22, 21}, {23, 20}, {20, 19}, {19, 18}, {18, 17}}};
constexpr std::array<Move, 14> kEast = {{{1, 2}, {4, 5}, {5, 6}, {6, 9}, {11, 10}, {7, 8}, {8, 12},
                                         {12, 13}, {13, 15}, {16, 17}, {25, 20}, {20, 21}, {24, 23}, {23, 22}}};
constexpr std::array<Move, 14> kSouth = {{{4, 3}, {3, 2}, {7, 6}, {6, 11}, {8, 9}, {9, 10}, {13, 14},
                                          {15, 16}, {17, 18}, {18, 19}, {19, 20}, {20, 23}, {25, 24}, {21, 22}}};
constexpr std::array<Move, 14> kWest = {{{2, 1}, {10, 11}, {9, 6}, {6, 5}, {5, 4}, {15, 13}, {13, 12},
                                         {12, 8}, {8, 7}, {17, 16}, {21, 20}, {20, 25}, {22, 23}, {23, 24}}};
// clang-format on

std::span<const Move> moves_of(Direction direction) {
    switch (direction) {
        case Direction::kNorth:
            return kNorth;
        case Direction::kEast:
            return kEast;
        case Direction::kSouth:
            return kSouth;
        case Direction::kWest:
            return kWest;
    }
    return {};
}

}  // namespace

bool move(GameState& state, Direction direction) {
    for (const Move& m : moves_of(direction)) {
        if (state.at(m.from)) {
            state.location = m.to;
            return true;
        }
    }
    return false;
}

}  // namespace game
