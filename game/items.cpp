#include "game/items.h"

#include "game/message_screen.h"

namespace game {

const std::array<ItemInfo, kItemCount> kItems = {{
    {12, "An old worn out BASKET BALL is by the net.", "You take the Basket Ball.",
     "A ticket for this little circus."},
    {3, "You see the lame FLAG laying on the ground.", "Yuu take the Flag.", "A bag of over salted porcorn."},
    {17, "You see a bottle of HOT SAUCE by the sink.", "You have taken the Hot Sauce.",
     "A plastic disc with a eye painted on it."},
    {15, "You see a BRICK this can fun.", "You have taken the Brick.", "A blood stained plastic knife."},
}};

void take_item(Game& game, Item item) {
    game.state.item_flags[item] = 1;
    game.screen.print_text(kItems[item].confirmation, true);
}

void show_inventory(Game& game) {
    auto& screen = game.screen;
    screen.clear_screen();
    screen.print_text("INVENTORY...", true);
    screen.print_text("", true);
    for (int item = 0; item < kItemCount; ++item)
        if (game.state.carried(static_cast<Item>(item))) screen.print_text(kItems[item].inventory_line, true);
    screen.print_text("", true);
    screen.print_text("PRESS ANY KEY...", true);
    wait_for_new_key(screen);
}

}  // namespace game
