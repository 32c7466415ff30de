#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace robust {

// The phrases of the game's test order, split by whether a phrase can end
// the program: the quitting commands and the command endings do.
struct CommandPhrases {
    std::vector<std::string_view> ongoing;
    std::vector<std::string_view> moves;  // the ongoing phrases that move the hero
    std::vector<std::string_view> quitting;
    std::vector<std::string_view> endings;
};

const CommandPhrases& command_phrases();

// The text the command input builds from these key codes.
std::string typed_text(std::span<const int> codes);

// Whether some tail of these codes, typed and then ended by Enter, would be a
// phrase that ends the program. Any leading part of the codes may be lost to
// the emptying of the queues when a command input begins.
bool tail_could_end_game(std::span<const int> codes);

}  // namespace robust
