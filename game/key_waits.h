#pragma once

#include "platform/text_platform.h"

namespace game {

// Drops the keys waiting in the character buffer (at least one read).
void discard_pending_keys(platform::TextPlatform& screen);
// Waits for one key in the character buffer and drops it.
void wait_for_one_key(platform::TextPlatform& screen);
// Drops what waits in the key-code ring and the character buffer, in
// repetitions of one code and two keys, until a repetition found both empty.
void empty_both_key_queues(platform::TextPlatform& screen);

}  // namespace game
