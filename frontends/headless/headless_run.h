#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontends/headless/key_script.h"
#include "frontends/headless/screen_text.h"
#include "platform/text_platform.h"

namespace headless {

struct RunOptions {
    std::int64_t start_time_of_day_ms = 12 * 3600 * 1000;
    // How long the game may go on after the script's last event.
    std::int64_t linger_us = 2'000'000;
    std::deque<bool> box_answers;  // Yes/No answers to error boxes, Yes when empty
};

struct RunResult {
    std::optional<int> exit_status;   // empty when the script ended first
    std::vector<Screenshot> checkpoints;
    Screenshot last;                  // page 0 when the run stopped
    platform::CellGrid last_frame{};  // the last frame shown
    std::vector<std::string> boxes;   // caption and text of each error box
    std::int64_t ended_at_us = 0;
};

// Runs a program on the virtual host until it ends the program or the script
// is over, taking a screenshot at each checkpoint of the script.
RunResult run_headless(const KeyScript& script, const std::function<void(platform::TextPlatform&)>& program,
                       const RunOptions& options = {});

}  // namespace headless
