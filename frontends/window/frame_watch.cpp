/*
 * Chooses the window thread's next wait from the time since the last frame, down to one
 * millisecond near the time the next frame is due.
 */
#include "frontends/window/frame_watch.h"

#include <algorithm>

namespace window {
namespace {

using std::chrono::microseconds;

constexpr microseconds kFramePeriod{1'000'000 / 30};
constexpr microseconds kEarly{4'000};
constexpr microseconds kLate{12'000};
constexpr int kIdleLookMs = 8;

}  // namespace

int FrameWatch::next_look_ms(Clock::time_point now) const {
    const auto since = std::chrono::duration_cast<microseconds>(now - last_frame_);
    const auto due_soon = kFramePeriod - kEarly;
    // From about 29.3 ms to 45.3 ms after the last frame it looks every millisecond; after that,
    // with no frame come, every 8 ms.
    if (since >= due_soon && since < kFramePeriod + kLate) return 1;
    if (since >= due_soon) return kIdleLookMs;
    const auto until_due_soon = std::chrono::duration_cast<std::chrono::milliseconds>(due_soon - since).count();
    return std::clamp(static_cast<int>(until_due_soon), 1, kIdleLookMs);
}

}  // namespace window
