#pragma once

#include "platform/text_platform.h"

namespace game {

// Runs the whole game on the calling thread: start-up, then turn after turn
// until the program ends through the platform's end_program.
[[noreturn]] void run(platform::TextPlatform& platform);

}  // namespace game
