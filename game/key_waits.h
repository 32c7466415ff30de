#pragma once

#include "platform/text_platform.h"

namespace game {

// Drops the keys waiting in the character buffer (at least one read).
void discard_pending_keys(platform::TextPlatform& screen);
// Waits for one key in the character buffer and drops it.
void wait_for_one_key(platform::TextPlatform& screen);

}  // namespace game
