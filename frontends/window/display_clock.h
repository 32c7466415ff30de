#pragma once

#include "frontends/window/doorbell.h"
#include "platform/text_platform.h"

namespace window {

// Starts the display thread: it calls the platform's display_tick about 30
// times a second while automatic display is on, for as long as the process
// lives. While it is off there is nothing to show, and the thread sleeps
// until the doorbell says that it is on again.
void start_display_clock(platform::TextPlatform& platform, Doorbell& switched_on);

}  // namespace window
