#pragma once

#include "game/content/texts.h"
#include "platform/text_platform.h"

namespace game {

// Shows a command ending's lines and ends the program. The screen has been
// cleared by the command that reached it.
[[noreturn]] void run_ending(platform::TextPlatform& screen, texts::Lines lines);

}  // namespace game
