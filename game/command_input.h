#pragma once

#include <string>
#include <string_view>

#include "game/state.h"

namespace game {

// Reads one command after the prompt, echoing it and counting down the time
// left at row 2. Returns the typed text at Enter; when no time is left it
// shows the time-out ending and ends the program instead.
std::string timed_command_input(Game& game);

// Whether the command input adds a key code's character to the typed text:
// letters of either case and the space.
bool is_typed_character(int code);

// The typed text after one key code: Backspace takes back the last character,
// a typed character is added and the text upper-cased, and any other code
// (Enter, digits, function keys, releases, 0) leaves it as it is.
std::string typed_after_key(platform::TextPlatform& screen, std::string_view typed, int code);

// The countdown as shown at row 2, column 32: minutes and seconds of the time left.
std::string countdown_text(long long left_ms);

}  // namespace game
