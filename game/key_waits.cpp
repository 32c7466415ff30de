#include "game/key_waits.h"

namespace game {

void discard_pending_keys(platform::TextPlatform& screen) {
    while (!screen.read_key().empty()) {
    }
}

void wait_for_one_key(platform::TextPlatform& screen) {
    while (screen.read_key().empty()) {
    }
}

void empty_both_key_queues(platform::TextPlatform& screen) {
    for (;;) {
        const int code = screen.read_key_code();
        screen.read_key();
        // Read even when a code was taken: each repetition drops up to two keys.
        const bool buffer_was_empty = screen.read_key().empty();
        if (code == 0 && buffer_was_empty) return;
    }
}

}  // namespace game
