#include <gtest/gtest.h>

#include "frontends/window/frame_watch.h"

using namespace std::chrono_literals;

TEST(FrameWatch, LooksOftenOnlyWhenTheNextFrameIsDue) {
    window::FrameWatch watch;
    const auto frame = window::FrameWatch::Clock::time_point{} + 1h;
    watch.frame_arrived(frame);
    struct Case {
        std::chrono::microseconds since_frame;
        int next_look_ms;
    };
    const Case cases[] = {
        {0us, 8},       // just shown: nothing due for a while
        {25'000us, 4},  // wake up in time for the next one
        {30'000us, 1},  // due any moment
        {40'000us, 1},  // late, still expected
        {50'000us, 8},  // no frames coming: look now and then
    };
    for (const Case& c : cases)
        EXPECT_EQ(watch.next_look_ms(frame + c.since_frame), c.next_look_ms) << c.since_frame.count();
}
