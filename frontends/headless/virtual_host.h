#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "frontends/headless/key_script.h"
#include "platform/host.h"
#include "platform/text_platform.h"

namespace headless {

// Thrown out of the game when it ends the program.
struct ProgramEnded {
    int status;
};
// Thrown out of the game when the script is over and the game waits on.
struct ScriptOver {};

// A host whose clock moves only when the game sleeps or yields. Script events
// are delivered as the clock passes them, and the display ticks 30 times a
// second of virtual time and whenever automatic display is switched on. A
// yield takes a microsecond while a key waits for read_key or the game took a
// key code since the last yield, so draining the queues stays quick;
// otherwise it takes twice as long each time it follows another, up to half a
// frame, so a long poll for a key costs few steps.
class VirtualHost final : public platform::Host {
public:
    static constexpr std::int64_t kFrameUs = 1'000'000 / 30;
    static constexpr std::int64_t kLongestYieldUs = 16'000;

    VirtualHost(std::int64_t start_time_of_day_ms, std::vector<ScriptEvent> events, std::int64_t linger_us);

    void attach(platform::TextPlatform& platform) { platform_ = &platform; }
    void on_checkpoint(std::function<void(int)> callback) { on_checkpoint_ = std::move(callback); }
    // Called with every frame shown, as a player sees it.
    void on_frame(std::function<void(const platform::CellGrid&)> callback) { on_frame_ = std::move(callback); }
    void answer_boxes(std::deque<bool> answers) { answers_ = std::move(answers); }

    std::int64_t clock_us() override { return now_us_; }
    std::int64_t start_time_of_day_ms() override { return start_time_of_day_ms_; }
    void sleep_us(std::int64_t duration) override;
    void yield() override;
    void show_frame(const platform::CellGrid& cells) override;
    void auto_display_switched_on() override;
    void screen_mode_set() override {}
    bool ask_yes_no(std::string_view caption, std::string_view text) override;

    const platform::CellGrid& last_frame() const { return last_frame_; }
    std::size_t frames_shown() const { return frames_shown_; }
    const std::vector<std::string>& boxes() const { return boxes_; }

protected:
    void finish(int status) override;

private:
    void advance_to(std::int64_t target_us);
    void tick_display(std::int64_t from_us, std::int64_t to_us);
    void deliver(const ScriptEvent& event);

    platform::TextPlatform* platform_ = nullptr;
    std::function<void(int)> on_checkpoint_;
    std::function<void(const platform::CellGrid&)> on_frame_;
    std::vector<ScriptEvent> events_;
    std::size_t next_event_ = 0;
    std::int64_t now_us_ = 0;
    std::int64_t yield_us_ = 1;
    std::uint64_t ring_read_at_last_yield_ = 0;
    std::int64_t end_us_;
    std::int64_t start_time_of_day_ms_;
    std::deque<bool> answers_;
    std::vector<std::string> boxes_;
    platform::CellGrid last_frame_{};
    std::size_t frames_shown_ = 0;
};

// A virtual host with a text platform wired to it, so that its clock ticks the
// platform's display and its script feeds the platform's keyboard.
struct VirtualScreen {
    VirtualScreen(std::int64_t start_time_of_day_ms, std::vector<ScriptEvent> events, std::int64_t linger_us)
        : host(start_time_of_day_ms, std::move(events), linger_us), platform(host) {
        host.attach(platform);
    }

    VirtualHost host;
    platform::TextPlatform platform;
};

}  // namespace headless
