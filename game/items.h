#pragma once

#include <array>
#include <string_view>

#include "game/state.h"

namespace game {

// What the game knows of each item, in the order of the item flags.
struct ItemInfo {
    int location;                   // where it lies until taken
    std::string_view item_line;     // under the location's description while it lies there
    std::string_view confirmation;  // printed when it is taken
    std::string_view inventory_line;
};

extern const std::array<ItemInfo, kItemCount> kItems;

void take_item(Game& game, Item item);
void show_inventory(Game& game);

}  // namespace game
