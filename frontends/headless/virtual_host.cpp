#include "frontends/headless/virtual_host.h"

#include <algorithm>

namespace headless {

VirtualHost::VirtualHost(std::int64_t start_time_of_day_ms, std::vector<ScriptEvent> events, std::int64_t linger_us)
    : events_(std::move(events)), start_time_of_day_ms_(start_time_of_day_ms) {
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.at_us < b.at_us; });
    end_us_ = (events_.empty() ? 0 : events_.back().at_us) + linger_us;
}

void VirtualHost::sleep_us(std::int64_t duration) {
    yield_us_ = 1;
    advance_to(now_us_ + std::max<std::int64_t>(duration, 1));
}

void VirtualHost::yield() {
    if (platform_ != nullptr) {
        // Codes left in the ring while the game waits for a key must not keep
        // the yield brief, or an hour's wait would take billions of steps.
        const platform::Keyboard& keyboard = platform_->keyboard();
        const std::uint64_t ring_read = keyboard.ring().read_position();
        if (keyboard.has_key() || ring_read != ring_read_at_last_yield_) yield_us_ = 1;
        ring_read_at_last_yield_ = ring_read;
    }
    const std::int64_t step = yield_us_;
    yield_us_ = std::min(yield_us_ * 2, kLongestYieldUs);
    advance_to(now_us_ + step);
}

void VirtualHost::advance_to(std::int64_t target_us) {
    while (next_event_ < events_.size() && events_[next_event_].at_us <= target_us) {
        const ScriptEvent& event = events_[next_event_++];
        const std::int64_t at = std::max(now_us_, event.at_us);
        tick_display(now_us_, at);
        now_us_ = at;
        yield_us_ = 1;
        deliver(event);
    }
    if (target_us > end_us_) {
        tick_display(now_us_, end_us_);
        now_us_ = end_us_;
        throw ScriptOver{};
    }
    tick_display(now_us_, target_us);
    now_us_ = target_us;
}

void VirtualHost::tick_display(std::int64_t from_us, std::int64_t to_us) {
    // The game does not run while the clock moves, so one tick stands for all
    // the frame times crossed in between.
    if (platform_ != nullptr && to_us / kFrameUs > from_us / kFrameUs) platform_->display_tick();
}

void VirtualHost::deliver(const ScriptEvent& event) {
    switch (event.kind) {
        case ScriptEvent::Kind::Press:
            platform_->keyboard().press(event.value);
            break;
        case ScriptEvent::Kind::Release:
            platform_->keyboard().release(event.value);
            break;
        case ScriptEvent::Kind::Pause:
            platform_->set_paused(true);
            break;
        case ScriptEvent::Kind::Resume:
            platform_->set_paused(false);
            break;
        case ScriptEvent::Kind::Checkpoint:
            if (on_checkpoint_) on_checkpoint_(event.value);
            break;
    }
}

void VirtualHost::show_frame(const platform::CellGrid& cells) {
    last_frame_ = cells;
    ++frames_shown_;
    if (on_frame_) on_frame_(cells);
}

// The display thread wakes as soon as automatic display is switched on and
// shows the page at once, before the game's next statement can run.
void VirtualHost::auto_display_switched_on() {
    if (platform_ != nullptr) platform_->display_tick();
}

bool VirtualHost::ask_yes_no(std::string_view caption, std::string_view text) {
    boxes_.push_back(std::string(caption) + "\n" + std::string(text));
    if (answers_.empty()) return true;
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void VirtualHost::finish(int status) { throw ProgramEnded{status}; }

}  // namespace headless
