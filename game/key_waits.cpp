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

}  // namespace game
