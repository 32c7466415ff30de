#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "checked_game.h"
#include "frontends/headless/key_script.h"

namespace robust {

struct StreamedPlay {
    headless::KeyScript script;
    std::int64_t start_time_of_day_ms = 12 * 3600 * 1000;
    // Time left once the introduction is over, as if most of the hour had
    // already been played: the time-out is then reached without an hour of
    // command-input passes. Unset, the game has its whole hour.
    std::optional<int> seconds_left;

    PlayOptions options() const;
};

// Turns arbitrary bytes into key events on the virtual clock. Printable
// characters are typed as they are and a newline is Enter, so a text file of
// commands reads as a game; the other bytes choose among a phrase of the
// game, a press or release on its own, modifier, function and cursor keys,
// any key code, held and flooding keys, short waits, the typing pace, Pause,
// the time of day at start and the time left; the byte 0xA5 alone waits up
// to an hour. Every byte string gives a valid script. What makes a run slow
// is bounded per input: an hour of waits in all, one ring's overflow of
// flooding keys, and 2,048 typed letters and spaces.
StreamedPlay key_stream(std::span<const std::uint8_t> bytes);

}  // namespace robust
