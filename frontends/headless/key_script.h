#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace headless {

// One thing that happens at a moment of virtual time.
struct ScriptEvent {
    enum class Kind { Press, Release, Pause, Resume, Checkpoint };
    Kind kind;
    std::int64_t at_us;
    int value = 0;  // the key code, or the checkpoint number
};

// Key events as a player would make them, laid out on the virtual clock.
class KeyScript {
public:
    static constexpr std::int64_t kKeyGapUs = 100'000;
    static constexpr std::int64_t kHoldUs = 40'000;

    KeyScript& press(int code);
    KeyScript& release(int code);
    // A press and, a moment later, its release.
    KeyScript& stroke(int code);
    KeyScript& type(std::string_view text);
    KeyScript& enter();
    KeyScript& backspace();
    // Typed text followed by Enter.
    KeyScript& command(std::string_view text);
    KeyScript& wait_us(std::int64_t duration);
    KeyScript& wait_seconds(double seconds);
    KeyScript& pause();
    KeyScript& resume();
    // Marks a moment at which the runner takes a picture of the screen;
    // returns its number.
    int checkpoint();

    std::int64_t now_us() const { return now_us_; }
    const std::vector<ScriptEvent>& events() const { return events_; }

private:
    void add(ScriptEvent::Kind kind, int value);

    std::vector<ScriptEvent> events_;
    std::int64_t now_us_ = 0;
    int checkpoints_ = 0;
};

}  // namespace headless
