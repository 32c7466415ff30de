#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "frontends/window/box_exchange.h"
#include "frontends/window/doorbell.h"
#include "frontends/window/triple_buffer.h"
#include "platform/host.h"
#include "platform/keyboard.h"

namespace window {

// The host of the real window. The game and display threads call the Host
// operations; the window thread takes finished frames, the screen-mode
// request and Yes/No boxes from it, and sleeps until its doorbell says that
// one of them has come.
class WindowHost final : public platform::Host {
public:
    WindowHost();

    // The keyboard the game reads, which yield looks at.
    void attach(const platform::Keyboard& keyboard) { keyboard_ = &keyboard; }

    std::int64_t clock_us() override;
    std::int64_t start_time_of_day_ms() override { return start_time_of_day_ms_; }
    void sleep_us(std::int64_t duration) override;
    void yield() override;
    void show_frame(const platform::CellGrid& cells) override;
    void auto_display_switched_on() override { display_bell_.ring(); }
    void screen_mode_set() override;
    bool ask_yes_no(std::string_view caption, std::string_view text) override;

    // Window thread side.
    // Rung when a frame, the screen-mode request or a box has come.
    Doorbell& window_bell() { return window_bell_; }
    // After a key press has reached the keyboard: ends the game's yield.
    void key_pressed() { key_bell_.ring(); }
    // Rung when automatic display is switched on, for the display thread.
    Doorbell& display_bell() { return display_bell_; }
    bool fetch_frame() { return frames_.fetch(); }
    const platform::CellGrid& newest_frame() const { return frames_.front(); }
    bool screen_mode_was_set() const { return screen_mode_set_.load(std::memory_order_acquire); }
    BoxExchange& boxes() { return boxes_; }

protected:
    void finish(int status) override;

private:
    std::int64_t start_time_of_day_ms_;
    const platform::Keyboard* keyboard_ = nullptr;
    // The emptying of both key queues polls an empty buffer up to three
    // times in a row before it ends.
    static constexpr int kFreeEmptyYields = 3;
    int empty_yields_ = 0;
    std::uint64_t ring_read_at_last_yield_ = 0;
    Doorbell key_bell_;
    Doorbell window_bell_;
    Doorbell display_bell_;
    std::optional<platform::CellGrid> handed_over_;
    TripleBuffer<platform::CellGrid> frames_;
    std::atomic<bool> screen_mode_set_{false};
    BoxExchange boxes_{window_bell_};
};

}  // namespace window
