#pragma once

#include "game/state.h"

namespace game {

// Sets the state and the screen up, shows the introduction box, waits for two
// keys and sets the deadline.
void start_up(Game& game);

}  // namespace game
