#include "game/items.h"

#include "game/content/texts.h"
#include "game/message_screen.h"

namespace game {

static_assert(texts::kItemLines.size() == kItemCount);

void take_item(Game& game, Item item) {
    game.state.item_flags[item] = true;
    game.screen.print_text(texts::kItemLines[item].taken, true);
}

void show_inventory(Game& game) {
    auto& screen = game.screen;
    screen.clear_screen();
    screen.print_text(texts::kInventoryHeading, true);
    screen.print_text("", true);
    for (int item = 0; item < kItemCount; ++item)
        if (game.state.carried(static_cast<Item>(item))) screen.print_text(texts::kItemLines[item].inventory, true);
    screen.print_text("", true);
    screen.print_text(texts::kPressAnyKey, true);
    wait_for_new_key(screen);
}

}  // namespace game
