/*
 * Reads one typed command and lets every command block in test order that accepts it act on it.
 */
#include "game/interpreter.h"

#include "game/command_blocks.h"
#include "game/command_input.h"
#include "game/endings.h"
#include "game/items.h"
#include "game/message_screen.h"

namespace game {

using platform::LineEnd;

void run_command(Game& game) {
    auto& screen = game.screen;
    screen.print_text("> ", LineEnd::kNone);
    const std::string typed = timed_command_input(game);
    // The command is upper-cased and trimmed on both sides first, so "  north " reaches the blocks
    // as "NORTH".
    const std::string command = platform::trim_left(platform::trim_right(platform::upper_case(typed)));

    // Each break leaves only the switch, so every accepting block in kTestOrder acts on the same
    // command, in order. Only a successful move, quitting and an ending stop the scan.
    for (const CommandBlock& block : kTestOrder) {
        if (!accepts(block, command, game.state)) continue;
        switch (block.action) {
            case Action::kQuit:
                screen.end_program();
            case Action::kHelp:
                show_help_screen(screen);
                break;
            case Action::kInventory:
                show_inventory(game);
                break;
            case Action::kMove:
                // One step only: the rest of the test order is skipped.
                if (move(game.state, block.direction)) return;
                // When no move leads that way, the scan goes on with the blocks after this one.
                break;
            case Action::kMessage:
                show_message_screen(screen, *block.lines);
                break;
            case Action::kTake:
                take_item(game, *block.item);
                break;
            case Action::kEnding:
                screen.clear_screen();
                run_ending(screen, *block.lines);
        }
    }
}

}  // namespace game
