#pragma once

#include <array>

#include "platform/text_platform.h"

namespace game {

// The four items, in the fixed order of the item flags and the inventory.
enum Item { kBasketBall, kFlag, kHotSauce, kBrick, kItemCount };

// The time the player has once the introduction is over: a second short of an hour.
inline constexpr int kTimeLimitSeconds = 59 * 60 + 59;

// What changes in a game: where the hero stands, what he carries, and when
// his time runs out.
struct GameState {
    int location = 0;                              // 1 to 25
    std::array<bool, kItemCount> item_flags{};     // carried, from its TAKE on
    double deadline = 0;                           // seconds since midnight; 86,400 or more past midnight

    bool carried(Item item) const { return item_flags[item]; }
    bool at(int place) const { return location == place; }
};

// Everything a turn works with: the screen and the state.
struct Game {
    platform::TextPlatform& screen;
    GameState state;
};

}  // namespace game
