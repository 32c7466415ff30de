#pragma once

#include "frontends/headless/screen_text.h"
#include "frontends/headless/virtual_host.h"
#include "game/state.h"

// A game state on a headless screen, for drawing and moving without playing.
struct GameFixture : headless::VirtualScreen {
    GameFixture() : VirtualScreen(0, {}, 1), game{platform, {}} {
        platform.set_screen_mode(platform::kScreenMode640x480);
        platform.set_colors(2, 0);
        game.state.location = 1;
    }

    std::string row(int r) const { return headless::row_text(platform, r); }

    game::Game game;
};
