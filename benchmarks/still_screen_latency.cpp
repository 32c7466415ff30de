// How soon a key acts on a screen that waits for one without a countdown:
// opens the inventory screen from the prompt, presses "x" with xdotool and,
// from the moment the X server hands out the key event, times how long the
// window goes on showing the inventory screen's heading (a small area, so
// that looking at it takes little time of its own).
//   still_screen_latency <presses>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "benchmarks/latency_bench.h"
#include "tests/window/child_process.h"
#include "tests/window/x_client.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

void run(const std::vector<std::string>& argv) { ChildProcess(argv).wait_exit(5s); }

// Waits until the countdown shows (at the prompt) or not (on a message
// screen) and has done so for a while; false if that never comes.
bool settle(XClient& screen, unsigned long window, bool counting) {
    auto since = Clock::now();
    for (const auto deadline = Clock::now() + 5s; Clock::now() < deadline; std::this_thread::sleep_for(10ms)) {
        if (has_ink(screen.capture(window, kCountdownArea)) != counting) since = Clock::now();
        if (Clock::now() - since > 300ms) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const int presses = argc == 2 ? std::atoi(argv[1]) : 0;
    if (presses < 1) {
        std::fprintf(stderr, "usage: %s <presses, at least 1>\n", argv[0]);
        return 2;
    }
    WatchedWindow watched;
    XClient& screen = watched.screen;
    XClient& keys = watched.keys;
    const unsigned long window = watched.window;

    std::vector<double> latencies_ms;
    int within_a_frame = 0;
    for (int i = 0; i < presses; ++i) {
        run({"xdotool", "type", "--delay", "60", "inventory"});
        run({"xdotool", "key", "Return"});
        if (!settle(screen, window, false)) {
            std::fprintf(stderr, "the inventory screen did not show\n");
            return 1;
        }
        const Geometry heading{0, 0, 640, 16};
        const Image still = screen.capture(window, heading);
        keys.forget_key_presses();
        ChildProcess xdotool({"xdotool", "key", "x"});
        const auto pressed = keys.next_key_press(5s);
        if (!pressed) {
            std::fprintf(stderr, "the key press did not arrive\n");
            return 1;
        }
        while (screen.capture(window, heading) == still) {
            if (Clock::now() - *pressed > 5s) {
                std::fprintf(stderr, "the key did not leave the inventory screen\n");
                return 1;
            }
        }
        latencies_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - *pressed).count());
        if (latencies_ms.back() <= 1000.0 / 30) ++within_a_frame;
        xdotool.wait_exit(5s);
        if (!settle(screen, window, true)) {
            std::fprintf(stderr, "the prompt did not come back\n");
            return 1;
        }
    }
    print_latencies("key press to leaving a still screen", latencies_ms);
    std::printf("within one frame (33.3 ms): %d of %zu\n", within_a_frame, latencies_ms.size());
    return 0;
}
