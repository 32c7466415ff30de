#pragma once

#include "game/state.h"

namespace game {

// Prints the framed description of location k and the line of an item still lying there.
void describe_location(Game& game, int k);

}  // namespace game
