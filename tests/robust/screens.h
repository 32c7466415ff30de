#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/screen_text.h"

namespace robust {

// The hint every turn's screen shows under the compass.
inline constexpr std::string_view kHelpHint = "If you are stuck just type HELP.";

// A screenshot's rows without row 2, where the countdown changes from pass to pass.
inline std::vector<std::string> rows_but_countdown(const headless::Screenshot& shot) {
    std::vector<std::string> rows(shot.rows.begin(), shot.rows.end());
    rows.erase(rows.begin() + 1);
    return rows;
}

}  // namespace robust
