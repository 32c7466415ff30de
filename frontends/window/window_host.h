#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "frontends/window/box_exchange.h"
#include "frontends/window/triple_buffer.h"
#include "platform/host.h"

namespace window {

// The host of the real window. The game and display threads call the Host
// operations; the window thread takes finished frames, the screen-mode
// request and Yes/No boxes from it.
class WindowHost final : public platform::Host {
public:
    WindowHost();

    std::int64_t clock_us() override;
    std::int64_t start_time_of_day_ms() override { return start_time_of_day_ms_; }
    void sleep_us(std::int64_t duration) override;
    void yield() override;
    void show_frame(const platform::CellGrid& cells) override;
    void screen_mode_set() override { screen_mode_set_.store(true, std::memory_order_release); }
    bool ask_yes_no(std::string_view caption, std::string_view text) override;

    // Window thread side.
    bool fetch_frame() { return frames_.fetch(); }
    const platform::CellGrid& newest_frame() const { return frames_.front(); }
    bool screen_mode_was_set() const { return screen_mode_set_.load(std::memory_order_acquire); }
    BoxExchange& boxes() { return boxes_; }

protected:
    void finish(int status) override;

private:
    std::int64_t start_time_of_day_ms_;
    std::optional<platform::CellGrid> handed_over_;
    TripleBuffer<platform::CellGrid> frames_;
    std::atomic<bool> screen_mode_set_{false};
    BoxExchange boxes_;
};

}  // namespace window
