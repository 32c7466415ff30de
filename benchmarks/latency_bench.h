#pragma once

// What the latency benchmarks share: the game's window as they watch it, and
// one line of figures for the delays they measure.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "tests/window/x_client.h"

// Where the countdown shows: row 2, columns 32 to 42.
inline constexpr Geometry kCountdownArea{31 * 8, 1 * 16, 11 * 8, 16};

[[noreturn]] inline void fail(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::exit(1);
}

// One connection takes pictures of the game's window, another hears the key
// presses that reach it. Ends the program when there is no display or no game
// window on it.
struct WatchedWindow {
    WatchedWindow() {
        window = screen.find_window("Untitled");
        if (window == 0) fail("no game window");
        keys.watch_key_presses(window);
    }

    static XClient connect() {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr) fail("DISPLAY is not set");
        try {
            return XClient(display);
        } catch (const std::exception& error) {
            fail(error.what());
        }
    }

    XClient screen = connect();
    XClient keys = connect();
    unsigned long window = 0;
};

inline bool has_ink(const Image& area) {
    return std::any_of(area.pixels.begin(), area.pixels.end(), [](render::Pixel p) { return p.r || p.g || p.b; });
}

inline void print_latencies(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%s over %zu presses: median %.1f ms, 90th percentile %.1f ms, 99th %.1f ms, max %.1f ms\n", what,
                ms.size(), ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms[ms.size() * 99 / 100], ms.back());
}
