#pragma once

#include <functional>

#include "platform/text_platform.h"

namespace window {

using Game = std::function<void(platform::TextPlatform&)>;

// Opens the game's window and runs the game in it: the calling thread
// becomes the window thread, the game gets a thread of its own and a display
// thread shows page 0 while automatic display is on. Never returns: the
// process ends through the platform's host, with status 1 when there is no
// display, too little memory or no suitable display mode.
[[noreturn]] void run(int argc, char** argv, Game game);

}  // namespace window
