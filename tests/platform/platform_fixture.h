#pragma once

#include <string>

#include "frontends/headless/screen_text.h"
#include "frontends/headless/virtual_host.h"

// A text platform on a virtual host with no script, for calling operations directly.
struct PlatformFixture : headless::VirtualScreen {
    explicit PlatformFixture(std::int64_t start_time_of_day_ms = 0, std::vector<headless::ScriptEvent> events = {})
        : VirtualScreen(start_time_of_day_ms, std::move(events), 1'000'000'000'000) {
        platform.set_screen_mode(platform::kScreenMode640x480);
    }

    std::string row(int r) const { return headless::row_text(platform, r); }
    std::pair<int, int> cursor() { return {platform.cursor_row(), platform.cursor_column()}; }
};
