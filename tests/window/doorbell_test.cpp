#include "frontends/window/doorbell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The waits are long where the doorbell must end them, so that a wait that
// ran its course cannot pass for one that was cut short.
TEST(Doorbell, ARingFromAnotherThreadEndsTheWaitAtOnce) {
    window::Doorbell bell;
    std::thread ringer([&] {
        std::this_thread::sleep_for(50ms);
        bell.ring();
    });
    const auto start = Clock::now();
    EXPECT_TRUE(bell.wait(60s));
    EXPECT_LT(Clock::now() - start, 30s);
    ringer.join();
}

TEST(Doorbell, RingsBeforeTheWaitMakeOneWakeUp) {
    window::Doorbell bell;
    bell.ring();
    bell.ring();
    const auto start = Clock::now();
    EXPECT_TRUE(bell.wait(60s));
    EXPECT_LT(Clock::now() - start, 30s);
    EXPECT_FALSE(bell.answer()) << "both rings were answered by the one wake-up";
}

TEST(Doorbell, WithoutARingTheWaitEndsWhenTheTimeIsUp) {
    window::Doorbell bell;
    const auto start = Clock::now();
    EXPECT_FALSE(bell.wait(20ms));
    EXPECT_GE(Clock::now() - start, 20ms);
    EXPECT_FALSE(bell.answer());
}
