#include "frontends/window/window_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/key_waits.h"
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

// Each poll returns, empty; those that go on finding nothing sleep rather
// than spin, so 20 of them take at least the 17 sleeps of 9 ms that follow
// the first few.
TEST_F(ReadKey, PollsThatGoOnFindingNothingSleep) {
    const auto start = Clock::now();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(platform.read_key(), "");
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, 17 * 9ms);
    EXPECT_LT(waited, 10s);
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

// The command input empties both queues before it reads a command; with a
// key pressed and released, that takes codes and polls an empty buffer a few
// times, and none of it may sleep: 100 sleeps of 9 ms would take 0.9 s.
TEST_F(ReadKey, EmptyingBothQueuesDoesNotSleep) {
    const auto start = Clock::now();
    for (int round = 0; round < 100; ++round) {
        press('a');
        platform.keyboard().release('a');
        game::empty_both_key_queues(platform);
    }
    EXPECT_LT(Clock::now() - start, 450ms);
}
