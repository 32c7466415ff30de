#pragma once

#include <chrono>

namespace window {

// When the window thread looks for a new frame next. Frames come about every
// 33 ms (the game's pace and the display thread's), so it looks every
// millisecond around the time the next one is due and seldom in between:
// each frame is on the screen within about a millisecond of being finished,
// at a small cost in wake-ups.
class FrameWatch {
public:
    using Clock = std::chrono::steady_clock;

    void frame_arrived(Clock::time_point now) { last_frame_ = now; }
    // Milliseconds until the next look.
    int next_look_ms(Clock::time_point now) const;

private:
    Clock::time_point last_frame_{};
};

}  // namespace window
