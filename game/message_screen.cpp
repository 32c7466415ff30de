/*
 * Clears the screen, prints a block of lines and waits for the player. Each wait first drops the
 * keys already buffered, so keys left from the typed command cannot dismiss the screen.
 */
#include "game/message_screen.h"

#include "game/key_waits.h"

namespace game {

using platform::LineEnd;

namespace {

void clear_and_print(platform::TextPlatform& screen, texts::Lines lines) {
    screen.clear_screen();
    for (const auto line : lines) screen.print_text(line, LineEnd::kNewLine);
}

}  // namespace

void wait_for_new_key(platform::TextPlatform& screen) {
    discard_pending_keys(screen);
    wait_for_one_key(screen);
}

void show_message_screen(platform::TextPlatform& screen, texts::Lines lines) {
    clear_and_print(screen, lines);
    wait_for_new_key(screen);
}

void show_help_screen(platform::TextPlatform& screen) {
    clear_and_print(screen, texts::kHelpScreen);
    // The extra wait_for_key before the usual drop-and-wait makes this screen take one press more
    // than a message screen.
    screen.wait_for_key();
    wait_for_new_key(screen);
}

}  // namespace game
