#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "game/content/texts.h"
#include "game/moves.h"
#include "game/state.h"

namespace game {

enum class Action { kQuit, kHelp, kInventory, kMove, kMessage, kTake, kEnding };

// A block accepts the command string when it equals one of the phrases and
// the condition holds: location 0 means any location; with an item, the item
// must be carried or not as item_carried says.
struct CommandBlock {
    std::array<std::string_view, 4> phrases;
    int location = 0;
    std::optional<Item> item;
    bool item_carried = false;
    Action action = Action::kMessage;
    Direction direction = Direction::kNorth;  // for kMove
    const texts::Lines* lines = nullptr;      // for kMessage and kEnding
};

// Every command is tested against these blocks, in this order.
extern const std::array<CommandBlock, 42> kTestOrder;

bool accepts(const CommandBlock& block, std::string_view command, const GameState& state);

}  // namespace game
