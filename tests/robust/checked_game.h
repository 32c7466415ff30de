#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontends/headless/key_script.h"
#include "frontends/headless/screen_text.h"
#include "game/state.h"

namespace robust {

struct PlayOptions {
    std::int64_t start_time_of_day_ms = 12 * 3600 * 1000;
    // How long the game goes on after the script's last event.
    std::int64_t linger_us = 1'000'000;
    // Runs once start-up is over, before the first turn: puts the hero where a test needs him.
    std::function<void(game::GameState&)> after_start_up;
};

struct Played {
    std::optional<int> exit_status;     // empty when the script ran out first
    std::optional<std::string> broken;  // the first invariant found broken
    std::vector<headless::Screenshot> checkpoints;
    headless::Screenshot last;
    game::GameState state;
    std::vector<std::string> boxes;
    std::uint64_t codes_dropped = 0;
    int turns = 0;

    // What went wrong, if anything: a broken invariant, an error box, or an
    // end other than through end_program with status 0.
    std::optional<std::string> fault() const;
    // The screenshot taken at that checkpoint of the script; an empty one
    // when the game ended or went wrong before it.
    headless::Screenshot checkpoint(int number) const;
};

// Plays the game from start-up on the virtual host, turn after turn, until
// the program ends or the script is over. The invariants are checked as each
// scripted event is delivered and after each turn; the first broken one stops
// the game. A screenshot is taken at each checkpoint of the script.
Played play_checked(const headless::KeyScript& script, const PlayOptions& options = {});

}  // namespace robust
