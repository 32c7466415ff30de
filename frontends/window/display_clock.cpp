#include "frontends/window/display_clock.h"

#include <chrono>
#include <thread>

#include "frontends/window/detached_thread.h"

namespace window {

void start_display_clock(platform::TextPlatform& platform) {
    start_detached_thread("display", [&platform] {
        using clock = std::chrono::steady_clock;
        constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 30);
        auto next = clock::now();
        for (;;) {
            platform.display_tick();
            next += kFrame;
            // After a stall, start counting again rather than catching up.
            if (clock::now() > next + kFrame) next = clock::now();
            std::this_thread::sleep_until(next);
        }
    });
}

}  // namespace window
