#pragma once

#include "game/state.h"

namespace game {

// Clears the screen and draws the title block, the compass, the help hint and
// the current location's description.
void draw_turn_screen(Game& game);

}  // namespace game
