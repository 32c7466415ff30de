#include "frontends/window/display_clock.h"

#include <chrono>
#include <thread>

#include "frontends/window/detached_thread.h"

namespace window {

void start_display_clock(platform::TextPlatform& platform, Doorbell& switched_on) {
    start_detached_thread("display", [&platform, &switched_on] {
        using clock = std::chrono::steady_clock;
        constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 30);
        auto next = clock::now();
        for (;;) {
            platform.display_tick();
            if (!platform.auto_display()) {
                // The doorbell rings after the switch, so a switch made
                // after this look still ends the wait.
                while (!platform.auto_display()) switched_on.wait(std::chrono::seconds(1));
                next = clock::now();
                continue;
            }
            next += kFrame;
            // After a stall, start counting again rather than catching up.
            if (clock::now() > next + kFrame) next = clock::now();
            std::this_thread::sleep_until(next);
        }
    });
}

}  // namespace window
