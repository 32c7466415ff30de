/*
 * Runs the game: one start-up, then an endless loop of turns, each drawing the screen and then
 * reading and carrying out one command.
 */
#include "game/game.h"

#include "game/interpreter.h"
#include "game/start_up.h"
#include "game/turn_screen.h"

namespace game {

void play_turn(Game& game) {
    draw_turn_screen(game);
    run_command(game);
}

void run(platform::TextPlatform& platform) {
    Game game{platform, {}};
    start_up(game);
    for (;;) play_turn(game);
}

}  // namespace game
