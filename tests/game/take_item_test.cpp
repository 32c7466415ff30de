#include <gtest/gtest.h>

#include "game/items.h"
#include "game_fixture.h"

// The confirmation of a TAKE stands on the row below the countdown only until
// the next turn clears the screen, so no transcript can catch it.
TEST(TakeItem, SetsTheFlagAndConfirmsOnRowThree) {
    const struct {
        game::Item item;
        const char* confirmation;
    } cases[] = {
        {game::kBasketBall, "You take the Basket Ball."},
        {game::kFlag, "Yuu take the Flag."},
        {game::kHotSauce, "You have taken the Hot Sauce."},
        {game::kBrick, "You have taken the Brick."},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.platform.locate_cursor(3, 1);
        game::take_item(f.game, c.item);
        EXPECT_EQ(f.row(3), c.confirmation);
        EXPECT_TRUE(f.game.state.carried(c.item));
    }
}
