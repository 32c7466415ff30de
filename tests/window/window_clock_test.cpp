// The game's clock in the real window under libfaketime, which fakes both
// clocks the game reads: the wall clock that gives the time of day at start
// and the monotonic clock that counts on from there.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/window/real_window.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Reading {
    Clock::time_point at;
    double seconds_left;
};

class FakedClock : public RealWindow {
protected:
    void start_game_with_clock(const std::string& faketime) {
        // AddressSanitizer wants its runtime first among the libraries; the
        // faked clock functions come before it here.
        const char* asan = std::getenv("ASAN_OPTIONS");
        start_game({{"LD_PRELOAD", FAKETIME_LIBRARY},
                    {"FAKETIME", faketime},
                    {"TZ", "UTC"},
                    {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":verify_asan_link_order=0"}});
        std::ifstream maps("/proc/" + std::to_string(game_->pid()) + "/maps");
        std::stringstream mapped;
        mapped << maps.rdbuf();
        ASSERT_NE(mapped.str().find("libfaketime"), std::string::npos) << "libfaketime is not loaded in the game";
    }

    std::optional<Reading> read_countdown() {
        const Image picture = x_->capture(window_);
        const auto at = Clock::now();
        if (const auto shown = countdown_in(picture)) return Reading{at, seconds_left(*shown)};
        return std::nullopt;
    }
};

std::string listed(const std::vector<Reading>& readings, Clock::time_point from) {
    std::ostringstream out;
    for (const auto& r : readings)
        out << std::chrono::duration<double>(r.at - from).count() << " s: " << r.seconds_left << " s left\n";
    return out.str();
}

TEST_F(FakedClock, CountdownRunsThroughMidnightWithoutAJump) {
    const auto started = Clock::now();
    // Far enough from midnight for a slow start on a busy machine.
    start_game_with_clock("@2026-12-14 23:59:35");
    pass_the_introduction();
    const auto midnight = started + 25s;

    std::vector<Reading> readings;
    while (Clock::now() < midnight + 3s) {
        const auto reading = read_countdown();
        ASSERT_TRUE(reading) << "no countdown after " << listed(readings, started) << "the window shows:\n"
                             << text_of(read_text(x_->capture(window_)));
        readings.push_back(*reading);
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_LT(readings.front().at, midnight - 2s) << "the game took too long to reach its prompt";
    // The countdown falls as fast as real time passes, across midnight too.
    // A capture may show an older frame when the machine is busy, so the
    // bound is loose: what it rules out is a jump, which would be a day.
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const double passed = std::chrono::duration<double>(readings[i].at - readings[i - 1].at).count();
        EXPECT_NEAR(readings[i - 1].seconds_left - readings[i].seconds_left, passed, 1.0)
            << "between readings " << i - 1 << " and " << i << "\n"
            << listed(readings, started);
    }
    EXPECT_GT(readings.back().seconds_left, 59 * 60) << listed(readings, started);
}

TEST_F(FakedClock, TimeOutComesOnASpeededClock) {
    // 240 times as fast: the 59:59 run out in 15 seconds.
    start_game_with_clock("+0 x240");
    pass_the_introduction();
    const auto first = read_countdown();
    std::this_thread::sleep_for(1s);
    const auto second = read_countdown();
    ASSERT_TRUE(first && second) << "no countdown shown";
    const double passed = std::chrono::duration<double>(second->at - first->at).count();
    EXPECT_GT(first->seconds_left - second->seconds_left, 100 * passed) << "the countdown does not run fast";

    wait_for_text(
        [](const auto& rows) { return rows[1].starts_with("Dorwick,") && rows[29] == "Press any key to continue"; },
        "the time-out ending and the end prompt");
    keys({"x"});
    expect_exit_status(0, 1s);
}

}  // namespace
