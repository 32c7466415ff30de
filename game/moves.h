#pragma once

#include "game/state.h"

namespace game {

enum class Direction { kNorth, kEast, kSouth, kWest };

// Moves the hero one step in the direction if the location has a move that
// way; returns whether it did.
bool move(GameState& state, Direction direction);

}  // namespace game
