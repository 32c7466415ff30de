/*
 * Draws a location's description between two 72-column underscore rules, then the lying line of
 * each item that belongs there and has not been taken.
 */
#include "game/locations.h"

#include <string>

#include "game/content/texts.h"
#include "game/items.h"

namespace game {

using platform::LineEnd;

namespace {

constexpr int kFrameWidth = 72;

std::string framed(std::string_view text) {
    // The line is a leading space, the text, then padding to 72: a 27-character line gets 44
    // spaces, and a 71-character line gets none.
    return " " + std::string(text) + platform::spaces(kFrameWidth - 1 - static_cast<int>(text.size()));
}

}  // namespace

void describe_location(Game& game, int k) {
    auto& screen = game.screen;
    const std::string rule(kFrameWidth, '_');
    screen.print_text(rule, LineEnd::kNewLine);
    for (const auto text : texts::kLocationFramed[k])
        screen.print_text(text.empty() ? std::string{} : framed(text), LineEnd::kNewLine);
    screen.print_text(rule, LineEnd::kNewLine);
    for (int item = 0; item < kItemCount; ++item)
        if (kItemLocations[item] == k && !game.state.item_flags[item])
            screen.print_text(texts::kItemLines[item].lying, LineEnd::kNewLine);
}

}  // namespace game
