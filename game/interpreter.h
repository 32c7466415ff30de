#pragma once

#include "game/state.h"

namespace game {

// Prompts for one command, reads it and carries it out.
void run_command(Game& game);

}  // namespace game
