#include "frontends/window/window_host.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>

namespace window {
namespace {

std::int64_t local_time_of_day_ms() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000LL + ms;
}

}  // namespace

WindowHost::WindowHost() : start_time_of_day_ms_(local_time_of_day_ms()) {}

std::int64_t WindowHost::clock_us() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void WindowHost::sleep_us(std::int64_t duration) { std::this_thread::sleep_for(std::chrono::microseconds(duration)); }

// The game polls the character buffer through yield. While it drains the
// queues (a key waits, or it took a key code since the last yield) and for
// the first few empty polls after that, a yield only lets other threads run,
// so that emptying the queues or taking keys typed ahead costs no sleep.
// Polls that go on finding nothing sleep until the next key press, or at most
// as long as the platform's other polls, so a screen waiting for a key seldom
// wakes.
void WindowHost::yield() {
    const std::uint64_t ring_read = keyboard_ != nullptr ? keyboard_->ring().read_position() : 0;
    const bool draining = (keyboard_ != nullptr && keyboard_->has_key()) || ring_read != ring_read_at_last_yield_;
    ring_read_at_last_yield_ = ring_read;
    if (draining) empty_yields_ = 0;
    if (draining || ++empty_yields_ <= kFreeEmptyYields) return std::this_thread::yield();
    if (key_bell_.wait(std::chrono::milliseconds(9))) empty_yields_ = 0;
}

// Called by the display thread while automatic display is on and by the game
// thread while it is off; the platform's hand-over keeps the two apart. A
// frame like the last one handed over is dropped, so that a screen that does
// not change wakes nothing and draws nothing.
void WindowHost::show_frame(const platform::CellGrid& cells) {
    if (handed_over_ == cells) return;
    handed_over_ = cells;
    frames_.back() = cells;
    frames_.publish();
    window_bell_.ring();
}

void WindowHost::screen_mode_set() {
    screen_mode_set_.store(true, std::memory_order_release);
    window_bell_.ring();
}

bool WindowHost::ask_yes_no(std::string_view caption, std::string_view text) {
    return boxes_.ask(MessageBox{std::string(caption), std::string(text), MessageBox::Buttons::YesNo});
}

// Ends the process at once from whichever thread asks: no destructors run,
// so nothing can wait on the window thread or the game thread.
void WindowHost::finish(int status) {
    std::fflush(nullptr);
    _exit(status);
}

}  // namespace window
