#pragma once

#include "platform/text_platform.h"

namespace window {

// Starts the display thread: it calls the platform's display_tick about 30
// times a second for as long as the process lives.
void start_display_clock(platform::TextPlatform& platform);

}  // namespace window
