// The game's clock in the real window under libfaketime, which fakes both
// clocks the game reads: the wall clock that gives the time of day at start
// and the monotonic clock that counts on from there. The wall clock may also
// be set back while the game runs, the monotonic one going on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "frontends/render/render_cells.h"
#include "tests/window/real_window.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Reading {
    Clock::time_point at;
    double seconds_left;
};

// The offset of the faked clock, e.g. "-10", in a file that libfaketime reads
// on every call when told not to cache it. The file has no name, so that none
// stays behind however the test ends: the game opens it as this process's
// descriptor. A new file put in that descriptor changes the offset at once,
// never leaving libfaketime a half-written one.
class OffsetFile {
public:
    explicit OffsetFile(const std::string& offset)
        : fd_(written(offset)), path_("/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(fd_)) {}
    ~OffsetFile() { close(fd_); }
    OffsetFile(const OffsetFile&) = delete;
    OffsetFile& operator=(const OffsetFile&) = delete;

    const std::string& path() const { return path_; }
    void set(const std::string& offset) {
        const int next = written(offset);
        dup3(next, fd_, O_CLOEXEC);
        close(next);
    }

private:
    static int written(const std::string& offset) {
        const int fd = memfd_create("faketime-offset", MFD_CLOEXEC);
        const std::string line = offset + "\n";
        if (fd < 0 || write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            throw std::runtime_error("cannot make a file for the clock's offset");
        return fd;
    }

    int fd_;
    std::string path_;
};

class FakedClock : public RealWindow {
protected:
    // Starts the game under libfaketime with these of its settings.
    void start_game_with_clock(const ChildProcess::Environment& faketime) {
        // AddressSanitizer wants its runtime first among the libraries; the
        // faked clock functions come before it here.
        const char* asan = std::getenv("ASAN_OPTIONS");
        ChildProcess::Environment environment{
            {"LD_PRELOAD", FAKETIME_LIBRARY},
            {"TZ", "UTC"},
            {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":verify_asan_link_order=0"}};
        environment.insert(faketime.begin(), faketime.end());
        start_game(environment);
        std::ifstream maps("/proc/" + std::to_string(game_->pid()) + "/maps");
        std::stringstream mapped;
        mapped << maps.rdbuf();
        ASSERT_NE(mapped.str().find("libfaketime"), std::string::npos) << "libfaketime is not loaded in the game\n"
                                                                       << game_errors();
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
    start_game_with_clock({{"FAKETIME", "@2026-12-14 23:59:35"}});
    pass_the_introduction();
    const auto midnight = started + 25s;

    std::vector<Reading> readings;
    while (Clock::now() < midnight + 3s) {
        const auto reading = read_countdown();
        ASSERT_TRUE(reading) << "no countdown after " << listed(readings, started) << "the window shows:\n"
                             << text_of(read_text(x_->capture(window_))) << game_errors();
        readings.push_back(*reading);
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(!readings.empty() && readings.front().at < midnight - 2s)
        << "the game took too long to reach its prompt\n"
        << listed(readings, started) << game_errors();
    // The countdown falls as fast as real time passes, across midnight too.
    // A capture may show a frame seconds old when the machine is busy, so the
    // bounds are loose: what they rule out is a jump, which would be a day,
    // and a countdown that stops.
    const auto fell_as_time_passed = [&](std::size_t from, std::size_t to) {
        const double passed = std::chrono::duration<double>(readings[to].at - readings[from].at).count();
        EXPECT_NEAR(readings[from].seconds_left - readings[to].seconds_left, passed, 5.0)
            << "between readings " << from << " and " << to << "\n"
            << listed(readings, started) << game_errors();
    };
    for (std::size_t i = 1; i < readings.size(); ++i) fell_as_time_passed(i - 1, i);
    fell_as_time_passed(0, readings.size() - 1);
    EXPECT_GT(readings.back().seconds_left, 59 * 60) << listed(readings, started) << game_errors();
}

TEST_F(FakedClock, TimeOutComesOnASpeededClock) {
    // 240 times as fast: the 59:59 run out in 15 seconds.
    start_game_with_clock({{"FAKETIME", "+0 x240"}});
    pass_the_introduction();
    const auto first = read_countdown();
    std::this_thread::sleep_for(1s);
    const auto second = read_countdown();
    ASSERT_TRUE(first && second) << "no countdown shown\n" << game_errors();
    const double passed = std::chrono::duration<double>(second->at - first->at).count();
    EXPECT_GT(first->seconds_left - second->seconds_left, 100 * passed) << "the countdown does not run fast\n"
                                                                        << game_errors();

    wait_for_text(
        [](const auto& rows) { return rows[1].starts_with("Dorwick,") && rows[29] == "Press any key to continue"; },
        "the time-out ending and the end prompt");
    keys({"x"});
    expect_exit_status(0);
}

// The window's own timers must follow the monotonic clock: a wall clock set
// back ten seconds must not hold the drawing or the keys for ten seconds.
TEST_F(FakedClock, WallClockSetBackHoldsNeitherTheCountdownNorTheEcho) {
    OffsetFile offset("+0");
    const auto started = Clock::now();
    start_game_with_clock({{"FAKETIME_TIMESTAMP_FILE", offset.path()},
                           {"FAKETIME_NO_CACHE", "1"},
                           {"FAKETIME_DONT_FAKE_MONOTONIC", "1"}});
    x_->watch_key_presses(window_);
    pass_the_introduction();
    // Set back by more than the program has run, freeglut's count of time
    // since its start, an unsigned one, would wrap around instead of going back.
    std::this_thread::sleep_until(started + 13s);
    offset.set("-10");
    const auto set_back = Clock::now();

    // The countdown shows milliseconds, so each frame drawn changes it. The
    // readings, 2 s apart, fall well inside a ten-second hold, and a busy
    // machine does not keep a frame from the window that long.
    std::vector<Reading> readings;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) std::this_thread::sleep_for(2s);
        const auto reading = read_countdown();
        ASSERT_TRUE(reading) << "no countdown after " << listed(readings, set_back) << "the window shows:\n"
                             << text_of(read_text(x_->capture(window_))) << game_errors();
        readings.push_back(*reading);
    }
    const bool stood_still = std::adjacent_find(readings.begin(), readings.end(), [](const auto& a, const auto& b) {
                                 return a.seconds_left == b.seconds_left;
                             }) != readings.end();
    EXPECT_FALSE(stood_still) << "the countdown stood still for 2 s after the wall clock was set back:\n"
                              << listed(readings, set_back) << game_errors();

    const auto rows = read_text(x_->capture(window_));
    const auto prompt = std::find(rows.rbegin(), rows.rend(), ">");
    ASSERT_NE(prompt, rows.rend()) << "no empty prompt; the window shows:\n" << text_of(rows) << game_errors();
    const int prompt_row = static_cast<int>(rows.rend() - prompt);
    x_->forget_key_presses();
    ChildProcess press({XDOTOOL_PATH, "key", "l"}, on_display());
    const auto pressed = x_->next_key_press(kPatience);
    ASSERT_TRUE(pressed) << "the key press did not reach the window\n" << game_errors();
    const Geometry after_the_prompt{2 * render::kCellWidth, (prompt_row - 1) * render::kCellHeight, render::kCellWidth,
                                    render::kCellHeight};
    // Still well inside what is left of a ten-second hold.
    while (read_cell(x_->capture(window_, after_the_prompt), {1, 1}) != 'L')
        ASSERT_LT(Clock::now() - *pressed, 3s) << "the typed L did not show within 3 s; the window shows:\n"
                                               << text_of(read_text(x_->capture(window_))) << game_errors();
    EXPECT_TRUE(press.wait_exit(kPatience)) << "xdotool did not end\n" << game_errors();
}

}  // namespace
