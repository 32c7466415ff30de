#include "frontends/window/window_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/text_platform.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The game waits for a key by calling read_key over and over; each call
// yields, and the yield is where the game thread sleeps.
class ReadKey : public ::testing::Test {
protected:
    ReadKey() { host.attach(platform.keyboard()); }

    // A key press as the window thread makes it.
    void press(int code) {
        platform.keyboard().press(code);
        host.key_pressed();
    }

    window::WindowHost host;
    platform::TextPlatform platform{host};
};

TEST_F(ReadKey, WithNoKeyReturnsEmptyAfterThePollTime) {
    const auto start = Clock::now();
    EXPECT_EQ(platform.read_key(), "");
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, 9ms) << "a poll for a key sleeps rather than spins";
    EXPECT_LT(waited, 5s);
}

TEST_F(ReadKey, AKeyPressedDuringTheWaitEndsIt) {
    std::thread window_thread([&] {
        std::this_thread::sleep_for(100ms);
        press('k');
    });
    const auto deadline = Clock::now() + 30s;
    std::string key;
    while (key.empty() && Clock::now() < deadline) key = platform.read_key();
    EXPECT_EQ(key, "k");
    window_thread.join();
}

// Keys already waiting are taken without a poll's sleep, even when no
// doorbell rings for them any more: 1,500 sleeps of 9 ms would take 13.5 s.
TEST_F(ReadKey, PendingKeysAreTakenWithoutWaiting) {
    const auto start = Clock::now();
    for (int round = 0; round < 100; ++round) {
        for (int i = 0; i < 15; ++i) platform.keyboard().press('a' + i);
        for (int i = 0; i < 15; ++i) ASSERT_EQ(platform.read_key(), std::string(1, static_cast<char>('a' + i)));
    }
    EXPECT_LT(Clock::now() - start, 6s);
}
