#pragma once

#include <string>

#include "frontends/headless/screen_text.h"
#include "frontends/headless/virtual_host.h"
#include "platform/text_platform.h"

// A text platform on a virtual host with no script, for calling operations directly.
struct PlatformFixture {
    explicit PlatformFixture(std::int64_t start_time_of_day_ms = 0, std::vector<headless::ScriptEvent> events = {})
        : host(start_time_of_day_ms, std::move(events), 1'000'000'000'000), platform(host) {
        host.attach(platform);
        platform.set_screen_mode(12);
    }

    std::string row(int r) const { return headless::rows_of(platform.page(0).snapshot())[static_cast<std::size_t>(r - 1)]; }
    std::pair<int, int> cursor() { return {platform.cursor_row(), platform.cursor_column()}; }

    headless::VirtualHost host;
    platform::TextPlatform platform;
};
