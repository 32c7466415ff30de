#pragma once

#include "game/state.h"
#include "platform/text_platform.h"

namespace game {

// Runs the whole game on the calling thread: start-up, then turn after turn
// until the program ends through the platform's end_program.
[[noreturn]] void run(platform::TextPlatform& platform);

// One turn: the screen drawn for the current location, then one command.
void play_turn(Game& game);

}  // namespace game
