/*
 * Runs the game inside the window front end's text platform.
 */
#include "frontends/window/window_app.h"
#include "game/game.h"

int main(int argc, char** argv) {
    window::run(argc, argv, [](platform::TextPlatform& platform) { game::run(platform); });
}
