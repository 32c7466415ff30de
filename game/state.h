#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/text_platform.h"

namespace game {

// The four items, in the fixed order of the item flags and the inventory.
enum Item { kBasketBall, kFlag, kHotSauce, kBrick, kItemCount };

// The values the game keeps for the whole run. Numbers are single precision,
// as the game has always held them, and are only compared for equality.
struct GameState {
    float location = 0;
    std::array<float, kItemCount> item_flags{};
    float time_limit_minutes = 0;
    float time_limit_seconds = 0;
    float time_limit = 0;
    double deadline = 0;
    std::array<std::string_view, 26> exit_texts{};  // by location 1 to 25

    bool carried(Item item) const { return item_flags[item] == 1; }
    bool at(int place) const { return location == static_cast<float>(place); }
};

// Everything a turn works with: the screen, the state and the command string.
struct Game {
    platform::TextPlatform& screen;
    GameState state;
    std::string command;
};

}  // namespace game
