#pragma once

#include <array>

#include "game/state.h"

namespace game {

// Where each item lies until it is taken, in the order of the item flags.
inline constexpr std::array<int, kItemCount> kItemLocations = {12, 3, 17, 15};

void take_item(Game& game, Item item);
void show_inventory(Game& game);

}  // namespace game
