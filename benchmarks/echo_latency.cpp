// How soon a key press shows in the game's echo: presses "l" and Backspace in
// turn with xdotool and, from the moment the X server hands out the key event
// (to the game and to this program alike), counts the frames the window shows
// (the countdown changes in each) and the time until the first cell after the
// prompt shows its glyph or loses it.
//   echo_latency <presses> <prompt row> <column of the first typed character>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "benchmarks/latency_bench.h"
#include "tests/window/child_process.h"
#include "tests/window/x_client.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    const int presses = argc == 4 ? std::atoi(argv[1]) : 0;
    if (presses < 1) {
        std::fprintf(stderr, "usage: %s <presses, at least 1> <prompt row> <column>\n", argv[0]);
        return 2;
    }
    const Geometry cell{(std::atoi(argv[3]) - 1) * 8, (std::atoi(argv[2]) - 1) * 16, 8, 16};

    WatchedWindow watched;
    XClient& screen = watched.screen;
    XClient& keys = watched.keys;
    const unsigned long window = watched.window;

    std::vector<double> latencies_ms;
    std::vector<int> frames;
    for (int i = 0; i < presses; ++i) {
        const bool typing = i % 2 == 0;
        keys.forget_key_presses();
        ChildProcess xdotool({"xdotool", "key", typing ? "l" : "BackSpace"});
        const auto key_press = keys.next_key_press(std::chrono::seconds(5));
        if (!key_press) {
            std::fprintf(stderr, "the key press did not arrive\n");
            return 1;
        }
        const auto pressed = *key_press;
        Image shown = screen.capture(window, kCountdownArea);
        int frames_shown = 0;
        for (bool echoed = false; !echoed;) {
            echoed = has_ink(screen.capture(window, cell)) == typing;
            if (Image now = screen.capture(window, kCountdownArea); now != shown) {
                shown = std::move(now);
                ++frames_shown;
            }
            if (Clock::now() - pressed > std::chrono::seconds(5)) {
                std::fprintf(stderr, "the echo did not change\n");
                return 1;
            }
        }
        latencies_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - pressed).count());
        frames.push_back(frames_shown);
        xdotool.wait_exit(std::chrono::seconds(5));
        // Spread the presses over the phases of the frame clock.
        std::this_thread::sleep_for(std::chrono::milliseconds(100 + (i * 7) % 33));
    }
    print_latencies("key press to echo", latencies_ms);
    std::printf("frames shown until the echo (the echo's own included):");
    for (int count = 0; count <= *std::max_element(frames.begin(), frames.end()); ++count)
        std::printf(" %d: %ld", count, std::count(frames.begin(), frames.end(), count));
    std::printf("\n");
    return 0;
}
