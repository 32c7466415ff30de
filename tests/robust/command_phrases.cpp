/*
 * Sorts the phrases of the game's command blocks by whether they can end the program, and replays
 * key codes through the game's own command input to test whether some tail of them would type such
 * a phrase. command_phrases builds the lists once. typed_text feeds codes one at a time to
 * typed_after_key on a screen kept for the purpose. tail_could_end_game uses both.
 */
#include "command_phrases.h"

#include <algorithm>

#include "game/command_blocks.h"
#include "frontends/headless/virtual_host.h"
#include "game/command_input.h"
#include "platform/strings.h"

namespace robust {
namespace {

CommandPhrases sort_phrases() {
    CommandPhrases phrases;
    for (const game::CommandBlock& block : game::kTestOrder) {
        // Quit blocks and ending blocks have their own lists, and every other action is ongoing.
        // Move phrases also go into moves, so they appear in both.
        auto& kind = block.action == game::Action::kQuit     ? phrases.quitting
                     : block.action == game::Action::kEnding ? phrases.endings
                                                             : phrases.ongoing;
        for (const std::string_view phrase : block.phrases) {
            // Empty phrases are skipped.
            if (phrase.empty()) continue;
            kind.push_back(phrase);
            if (block.action == game::Action::kMove) phrases.moves.push_back(phrase);
        }
    }
    return phrases;
}

}  // namespace

const CommandPhrases& command_phrases() {
    // Built on first use. The string_views refer to the phrases of game::kTestOrder.
    static const CommandPhrases phrases = sort_phrases();
    return phrases;
}

std::string typed_text(std::span<const int> codes) {
    // Typed characters never raise an error, so a screen that nothing shows will do.
    static headless::VirtualScreen screen(0, {}, 0);
    std::string text;
    // Each code is applied to the text built so far, as the command input would apply it.
    for (const int code : codes) text = game::typed_after_key(screen.platform, text, code);
    return text;
}

bool tail_could_end_game(std::span<const int> codes) {
    const auto& phrases = command_phrases();
    const auto among = [](const std::vector<std::string_view>& list, std::string_view command) {
        return std::find(list.begin(), list.end(), command) != list.end();
    };
    // Each start drops one more leading code. For codes typing "ab", the tails "ab" and "b" are
    // tried. Surrounding spaces are trimmed before matching. An empty span gives false.
    for (std::size_t start = 0; start < codes.size(); ++start) {
        const std::string command = platform::trim_left(platform::trim_right(typed_text(codes.subspan(start))));
        if (among(phrases.quitting, command) || among(phrases.endings, command)) return true;
    }
    return false;
}

}  // namespace robust
