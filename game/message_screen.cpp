#include "game/message_screen.h"

#include <array>
#include <string_view>

#include "game/key_waits.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 13> kHelpLines = {
    "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME...",
    "",
    "NORTH, EAST ,SOUTH, AND WEST - MOVE TO AN AVAILABLE LOCATION",
    "EXAMINE (OBJECT)             - EXAMINE AN OBJECT",
    "USE (OBJECT)                 - USE AN OBJECT",
    "TAKE (OBJECT)                - TAKE OR MOVE AN OBJECT",
    "TALK                         - TALK TO SOMEONE",
    "KILL                         - KILL AT YOUR OWN RISK",
    "INVENTORY                    - VIEW YOUR INVENTORY",
    "HELP                         - VIEW THIS SCREEN",
    "END                          - END GAME",
    "",
    "PRESS ANY KEY...",
};

void clear_and_print(platform::TextPlatform& screen, texts::Lines lines) {
    screen.clear_screen();
    for (const auto line : lines) screen.print_text(line, true);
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
    clear_and_print(screen, kHelpLines);
    screen.wait_for_key();
    wait_for_new_key(screen);
}

}  // namespace game
