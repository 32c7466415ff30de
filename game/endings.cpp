#include "game/endings.h"

#include "game/key_waits.h"

namespace game {

using platform::LineEnd;

void run_ending(platform::TextPlatform& screen, texts::Lines lines) {
    screen.set_colors(2, 0);
    screen.clear_screen();
    for (const auto line : lines) screen.print_text(line, LineEnd::kNewLine);
    // No discarding first: a key typed for the command passes this wait, and
    // the end prompt then asks for one new key.
    wait_for_one_key(screen);
    screen.end_program();
}

}  // namespace game
