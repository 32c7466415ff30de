#pragma once

#include <cstdint>

#include "frontends/headless/key_script.h"

namespace robust {

// A game's worth of keys from a seed: real phrases in any case, near misses,
// corrected typos, noise of every kind of key, held keys, fast bursts and
// idle moments, at least `presses` key presses in all. No stretch of it can
// quit or reach an ending, whatever keys are lost when a command input
// begins; the script then leaves any waiting screen, quits and answers the
// end prompt, so a game that is still sane ends with status 0.
headless::KeyScript random_game_script(std::uint64_t seed, int presses);

}  // namespace robust
