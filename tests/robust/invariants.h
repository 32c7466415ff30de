#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/state.h"
#include "platform/text_platform.h"

namespace robust {

// What must hold of a game at every moment, however it is played: the hero
// stands at a location 1 to 25, an item once taken stays taken, and
// the cursor stays on the screen.
class InvariantChecker {
public:
    // The first broken invariant, described; nothing when all hold.
    std::optional<std::string> check(const game::GameState& state, const platform::TextPlatform::Cursor& cursor);

private:
    std::array<bool, game::kItemCount> flags_{};
};

// A screen between turns holds only the printable characters the game prints.
std::optional<std::string> check_printable(const platform::Page& page);

}  // namespace robust
