#pragma once

#include "frontends/headless/screen_text.h"
#include "frontends/headless/virtual_host.h"
#include "game/exit_texts.h"
#include "game/state.h"
#include "platform/text_platform.h"

// A game state on a headless screen, for drawing and moving without playing.
struct GameFixture {
    GameFixture() : host(0, {}, 1), platform(host), game{platform, {}, {}} {
        host.attach(platform);
        platform.set_screen_mode(12);
        platform.set_colors(2, 0);
        game.state.location = 1;
        game.state.exit_texts = game::kExitTexts;
    }

    std::string row(int r) const { return headless::rows_of(platform.page(0).snapshot())[static_cast<std::size_t>(r - 1)]; }

    headless::VirtualHost host;
    platform::TextPlatform platform;
    game::Game game;
};
