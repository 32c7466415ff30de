#pragma once

#include <string>

#include "game/state.h"

namespace game {

// Reads one command after the prompt, echoing it and counting down the time
// left at row 2. Returns the typed text at Enter; when no time is left it
// shows the time-out ending and ends the program instead.
std::string timed_command_input(Game& game);

// The countdown as shown at row 2, column 32: minutes and seconds of the time left.
std::string countdown_text(long long left_ms);

}  // namespace game
