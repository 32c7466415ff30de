#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frontends/headless/screen_text.h"
#include "tests/transcript/transcript.h"

namespace transcript {

// What the run showed at the moment of one observation.
struct Observed {
    const headless::Screenshot& screen;
    std::optional<int> exit_status;  // set when the program had ended by then
    bool last_screen = false;        // it ended before the picture, so this is the screen it left
};

// Why the expectation does not hold; nothing when it holds.
std::optional<std::string> mismatch(const Expectation& expectation, const Observed& observed);

// A row expectation as the transcript writes it after the row number: the
// exact text, "~ text", "!~ text" or "=~ pattern".
std::string written_form(const Expectation& expectation);

}  // namespace transcript
