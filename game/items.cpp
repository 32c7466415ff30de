/*
 * Takes items and shows the inventory, both through the item flags in GameState, which take_item
 * sets and nothing here clears.
 */
#include "game/items.h"

#include "game/content/texts.h"
#include "game/message_screen.h"

namespace game {

using platform::LineEnd;

static_assert(texts::kItemLines.size() == kItemCount);

// Sets the flag with no check, so a second TAKE prints the confirmation again. No key wait follows
// the confirmation line.
void take_item(Game& game, Item item) {
    game.state.item_flags[item] = true;
    game.screen.print_text(texts::kItemLines[item].taken, LineEnd::kNewLine);
}

void show_inventory(Game& game) {
    auto& screen = game.screen;
    screen.clear_screen();
    screen.print_text(texts::kInventoryHeading, LineEnd::kNewLine);
    screen.print_text("", LineEnd::kNewLine);
    // Only carried items are listed, in enum order. With none carried, the heading, two blank
    // lines and the prompt remain.
    for (int item = 0; item < kItemCount; ++item)
        if (game.state.carried(static_cast<Item>(item)))
            screen.print_text(texts::kItemLines[item].inventory, LineEnd::kNewLine);
    screen.print_text("", LineEnd::kNewLine);
    screen.print_text(texts::kPressAnyKey, LineEnd::kNewLine);
    wait_for_new_key(screen);
}

}  // namespace game
