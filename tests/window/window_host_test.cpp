#include "frontends/window/window_host.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "game/key_waits.h"
#include "platform/text_platform.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// Times this thread has slept: a sleep blocks it, while a yield leaves it
// ready to run, however long it then waits for a processor on a busy machine.
long sleeps_so_far() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

}  // namespace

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
// than spin: 20 polls sleep at least the 17 times that follow the first few.
TEST_F(ReadKey, PollsThatGoOnFindingNothingSleep) {
    const long before = sleeps_so_far();
    const auto start = Clock::now();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(platform.read_key(), "");
    EXPECT_GE(sleeps_so_far() - before, 17);
    EXPECT_LT(Clock::now() - start, 10s);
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

// Keys already waiting are taken without a sleep, even when no doorbell rings
// for them any more.
TEST_F(ReadKey, PendingKeysAreTakenWithoutWaiting) {
    const long before = sleeps_so_far();
    for (int round = 0; round < 100; ++round) {
        for (int i = 0; i < 15; ++i) platform.keyboard().press('a' + i);
        for (int i = 0; i < 15; ++i) ASSERT_EQ(platform.read_key(), std::string(1, static_cast<char>('a' + i)));
    }
    EXPECT_LT(sleeps_so_far() - before, 10) << "of 1,500 polls with a key waiting";
}

// The command input empties both queues before it reads a command; with a
// key pressed and released, that takes codes and polls an empty buffer a few
// times, and none of it may sleep.
TEST_F(ReadKey, EmptyingBothQueuesDoesNotSleep) {
    const long before = sleeps_so_far();
    for (int round = 0; round < 100; ++round) {
        press('a');
        platform.keyboard().release('a');
        game::empty_both_key_queues(platform);
    }
    EXPECT_LT(sleeps_so_far() - before, 10) << "in 100 emptyings";
}
